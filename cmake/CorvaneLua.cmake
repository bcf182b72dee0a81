# Corvane::Lua, the Lua 5.4 that recipes run in. On Linux it is Debian's
# liblua5.4-dev. A cross build compiles Debian's own source of the same
# version (`apt-get source lua5.4`, unpacked; CORVANE_LUA_SOURCE names the
# folder holding its src/), so that Windows runs the same interpreter.
set(CORVANE_LUA_SOURCE "" CACHE PATH "Unpacked Lua 5.4 source to build Lua from (cross builds)")

if(CORVANE_LUA_SOURCE)
  enable_language(C)
  file(GLOB corvane_lua_sources ${CORVANE_LUA_SOURCE}/src/*.c)
  list(FILTER corvane_lua_sources EXCLUDE REGEX "/(lua|luac)\\.c$")
  if(NOT corvane_lua_sources)
    message(FATAL_ERROR "CORVANE_LUA_SOURCE=${CORVANE_LUA_SOURCE} holds no src/*.c of Lua")
  endif()
  add_library(corvane_lua STATIC ${corvane_lua_sources})
  target_include_directories(corvane_lua SYSTEM PUBLIC ${CORVANE_LUA_SOURCE}/src)
  target_compile_definitions(corvane_lua PRIVATE LUA_COMPAT_5_3)
  set_target_properties(corvane_lua PROPERTIES C_STANDARD 99 POSITION_INDEPENDENT_CODE ON)
  add_library(Corvane::Lua ALIAS corvane_lua)
else()
  find_package(Lua 5.4 REQUIRED)
  if(NOT LUA_VERSION_MAJOR EQUAL 5 OR NOT LUA_VERSION_MINOR EQUAL 4)
    message(FATAL_ERROR "Recipes need Lua 5.4; found ${LUA_VERSION_STRING} (apt-get install liblua5.4-dev)")
  endif()
  add_library(Corvane::Lua INTERFACE IMPORTED)
  target_include_directories(Corvane::Lua SYSTEM INTERFACE ${LUA_INCLUDE_DIR})
  target_link_libraries(Corvane::Lua INTERFACE ${LUA_LIBRARIES})
endif()

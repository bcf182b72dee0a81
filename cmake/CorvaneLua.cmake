# Corvane::Lua, the Lua 5.4 that recipes run in, built as C++ so that a
# script's error unwinds the bindings' C++ frames as an exception (their
# destructors run) instead of a longjmp past them, and linked statically so
# that the interpreter's calls into the bindings stay cheap. On Linux it is
# Debian's liblua5.4-dev (its liblua5.4-c++.a). A cross build compiles
# Debian's own source of the same version (`apt-get source lua5.4`,
# unpacked; CORVANE_LUA_SOURCE names the folder holding its src/), so that
# Windows runs the same interpreter.
set(CORVANE_LUA_SOURCE "" CACHE PATH "Unpacked Lua 5.4 source to build Lua from (cross builds)")

if(CORVANE_LUA_SOURCE)
  file(GLOB corvane_lua_sources ${CORVANE_LUA_SOURCE}/src/*.c)
  list(FILTER corvane_lua_sources EXCLUDE REGEX "/(lua|luac|onelua)\\.c$")
  if(NOT corvane_lua_sources)
    message(FATAL_ERROR "CORVANE_LUA_SOURCE=${CORVANE_LUA_SOURCE} holds no src/*.c of Lua")
  endif()
  set_source_files_properties(${corvane_lua_sources} PROPERTIES LANGUAGE CXX)
  add_library(corvane_lua STATIC ${corvane_lua_sources})
  target_include_directories(corvane_lua SYSTEM PUBLIC ${CORVANE_LUA_SOURCE}/src)
  add_library(Corvane::Lua ALIAS corvane_lua)
else()
  find_path(CORVANE_LUA_INCLUDE lua.h PATH_SUFFIXES lua5.4)
  find_library(CORVANE_LUA_LIBRARY NAMES liblua5.4-c++.a lua5.4-c++)
  if(NOT CORVANE_LUA_INCLUDE OR NOT CORVANE_LUA_LIBRARY)
    message(FATAL_ERROR "Recipes need Lua 5.4 built as C++ (apt-get install liblua5.4-dev)")
  endif()
  add_library(Corvane::Lua INTERFACE IMPORTED)
  target_include_directories(Corvane::Lua SYSTEM INTERFACE ${CORVANE_LUA_INCLUDE})
  target_link_libraries(Corvane::Lua INTERFACE ${CORVANE_LUA_LIBRARY} ${CMAKE_DL_LIBS})
endif()

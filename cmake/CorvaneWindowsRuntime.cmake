# What windeployqt would gather, for a cross build where it cannot run: the
# Qt libraries corvane.exe links, the plugins it loads, Qt's own English and
# Chinese translations and MinGW's runtime libraries, laid out beside
# corvane.exe as windeployqt lays them out. qt.conf makes that folder Qt's
# prefix, so Qt finds its translations there.
set(corvane_bin ${CMAKE_INSTALL_BINDIR})
# The libraries installed here, as paths under the install prefix, for the
# strip step at the end.
set(corvane_runtime_binaries "")

foreach(module Core Gui Widgets)
  install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION ${corvane_bin})
  list(APPEND corvane_runtime_binaries ${corvane_bin}/$<TARGET_FILE_NAME:Qt6::${module}>)
endforeach()

# Plugin targets by the folder Qt looks them up in: the window system, the
# native look of Windows 10 and 11, and the .ico reader for the window icon.
foreach(entry platforms:QWindowsIntegrationPlugin styles:QWindowsVistaStylePlugin imageformats:QICOPlugin)
  string(REPLACE ":" ";" entry ${entry})
  list(GET entry 0 folder)
  list(GET entry 1 plugin)
  if(TARGET Qt6::${plugin})
    install(FILES $<TARGET_FILE:Qt6::${plugin}> DESTINATION ${corvane_bin}/${folder})
    list(APPEND corvane_runtime_binaries ${corvane_bin}/${folder}/$<TARGET_FILE_NAME:Qt6::${plugin}>)
  elseif(folder STREQUAL "platforms")
    message(FATAL_ERROR "Qt for Windows has no ${plugin}: corvane.exe could not start")
  endif()
endforeach()

# Qt's translations are the same files on every system: the Windows prefix
# holds them when scripts/build-qt-windows.sh copied them in, the host's Qt
# otherwise.
find_path(CORVANE_QT_TRANSLATIONS qtbase_zh_CN.qm
          PATHS "${QT6_INSTALL_PREFIX}/translations" /usr/share/qt6/translations NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(NOT CORVANE_QT_TRANSLATIONS)
  message(FATAL_ERROR "Qt's translations (qtbase_zh_CN.qm) are missing: install qt6-translations-l10n")
endif()
install(FILES ${CORVANE_QT_TRANSLATIONS}/qtbase_zh_CN.qm ${CORVANE_QT_TRANSLATIONS}/qtbase_en.qm
        DESTINATION ${corvane_bin}/translations)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf DESTINATION ${corvane_bin})

# Qt's libraries were linked against MinGW's shared C++ runtime (corvane.exe
# itself links it statically).
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                  OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT EXISTS "${runtime_path}")
    message(FATAL_ERROR "MinGW's ${runtime} was not found")
  endif()
  install(FILES ${runtime_path} DESTINATION ${corvane_bin})
  list(APPEND corvane_runtime_binaries ${corvane_bin}/${runtime})
endforeach()

# CMake strips only the programs it built; MinGW ships its runtime with its
# debugging symbols (libstdc++-6.dll: 23.7 MB, 2 MB stripped). Every library
# installed above is stripped the same way when the install strips (cpack,
# `cmake --install --strip`).
if(CMAKE_STRIP)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(binary ${corvane_runtime_binaries})
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${CMAKE_INSTALL_PREFIX}/\${binary}\"
                        COMMAND_ERROR_IS_FATAL ANY)
      endforeach()
    endif()")
endif()

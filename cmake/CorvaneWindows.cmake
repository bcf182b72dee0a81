# The Windows build of the programs: icon and version resources, the Qt
# runtime beside corvane.exe, and CPack's ZIP, plus an NSIS installer when
# makensis is found, which associates the six kinds of save with corvane.exe.
#
#   On Windows:  cmake --preset windows-mingw | windows-msvc (CMakePresets.json);
#                windeployqt gathers the Qt runtime at install time.
#   On Linux:    scripts/test-windows.sh --desktop (MinGW-w64, a Qt built by
#                scripts/build-qt-windows.sh); CorvaneWindowsRuntime.cmake
#                lists the Qt runtime to install.
if(NOT WIN32)
  return()
endif()

# corvane_windows_resources(TARGET DESCRIPTION ICON): a version resource, and
# the application icon when ICON is true.
function(corvane_windows_resources target description icon)
  set(corvane_rc_name ${target})
  set(corvane_rc_description "${description}")
  set(corvane_rc_icon 0)
  if(icon)
    set(corvane_rc_icon 1)
  endif()
  # Forward slashes: the resource compiler reads backslashes as escapes.
  set(corvane_rc_icon_file "${PROJECT_SOURCE_DIR}/packaging/icons/corvane.ico")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/corvane.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()

enable_language(RC)
corvane_windows_resources(corvane-cli "Corvane command line: NBA 2K12 save files" FALSE)
if(TARGET corvane)
  corvane_windows_resources(corvane "Corvane: NBA 2K12 save editor" TRUE)
  # A window program: no console opens beside it.
  set_target_properties(corvane PROPERTIES WIN32_EXECUTABLE ON)

  if(CMAKE_HOST_WIN32)
    # windeployqt copies the Qt libraries, plugins and Qt's own translations
    # (English and Chinese, which the program loads) beside corvane.exe, and
    # the compiler's runtime.
    find_program(CORVANE_WINDEPLOYQT windeployqt HINTS "${QT6_INSTALL_PREFIX}/bin" "$ENV{QTDIR}/bin" REQUIRED)
    install(CODE "
      execute_process(COMMAND \"${CORVANE_WINDEPLOYQT}\" --release --no-system-d3d-compiler --no-opengl-sw
                              --translations en,zh_CN --dir \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\"
                              \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/corvane.exe\"
                      COMMAND_ERROR_IS_FATAL ANY)")
  else()
    include(CorvaneWindowsRuntime)
    # The host's rcc compresses large resources with zstd, which this Qt for
    # Windows is built without: zlib, which every Qt reads.
    set_property(TARGET corvane_shell_lib APPEND PROPERTY AUTORCC_OPTIONS --compress-algo zlib)
  endif()
endif()

set(CPACK_GENERATOR ZIP)
find_program(CORVANE_MAKENSIS makensis)
if(CORVANE_MAKENSIS)
  list(APPEND CPACK_GENERATOR NSIS)
endif()
# The installer is written from Corvane's own template
# (packaging/windows/NSIS.template.in, found on the module path): its pages in
# Chinese and English, for every user or for the current user alone.
list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/packaging/icons/corvane.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/packaging/icons/corvane.ico)
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${PROJECT_SOURCE_DIR}/packaging/windows/installer-side.bmp)
set(CPACK_NSIS_MUI_HEADERIMAGE ${PROJECT_SOURCE_DIR}/packaging/windows/installer-header.bmp)
set(CPACK_NSIS_DISPLAY_NAME Corvane)
set(CPACK_NSIS_PACKAGE_NAME Corvane)
# The licence page: Corvane's licence, then the notices of the libraries the
# package carries. NSIS reads a text file as UTF-8 when it starts with the
# byte order mark.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE corvane_licence)
file(READ ${PROJECT_SOURCE_DIR}/THIRD-PARTY-NOTICES corvane_notices)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/licence-page.txt.in ${CMAKE_BINARY_DIR}/licence-page.txt @ONLY)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_BINARY_DIR}/licence-page.txt)
# A 64-bit program goes to "Program Files", not "Program Files (x86)". Where
# NSIS has its 64-bit stubs (Debian's does; the official Windows download
# does not) the installer is a 64-bit program too, writing the registry's
# own view rather than its 32-bit copy; Wine's wine64 runs only those.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
if(CORVANE_MAKENSIS)
  get_filename_component(corvane_nsis_bin ${CORVANE_MAKENSIS} DIRECTORY)
  find_path(CORVANE_NSIS_AMD64_STUBS zlib-amd64-unicode
            PATHS ${corvane_nsis_bin}/Stubs ${corvane_nsis_bin}/../share/nsis/Stubs NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH)
  if(CORVANE_NSIS_AMD64_STUBS)
    set(CPACK_NSIS_DEFINES "Target amd64-unicode")
  endif()
endif()
if(TARGET corvane)
  include(CorvaneNsisAssociations)
endif()

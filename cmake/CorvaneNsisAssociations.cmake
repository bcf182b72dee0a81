# The NSIS installer associates the six kinds of save with corvane.exe, and
# its uninstaller takes that back (packaging/windows/*.nsh). The installer's
# own key is CPack's default, the install folder's name.
set(corvane_nsis ${PROJECT_SOURCE_DIR}/packaging/windows)
# The commands hold quotes (a checkout's path may have spaces), which CPack
# passes on to NSIS only when it writes its variables verbatim.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!include \"${corvane_nsis}/associate.nsh\"")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "!define CORVANE_INSTALL_KEY \"${CPACK_PACKAGE_INSTALL_DIRECTORY}\"\n!include \"${corvane_nsis}/dissociate.nsh\"")

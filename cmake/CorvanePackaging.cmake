# What `cmake --install` puts where, and the packages CPack makes from it.
#   Linux:   cpack -G DEB   corvane and corvane-cli, desktop entry, icon,
#                           MIME types for the six kinds of save, user guide
#   Windows: see CorvaneWindowsDeploy.cmake (ZIP, NSIS when present)
include(GNUInstallDirs)

set(corvane_packaging ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS corvane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET corvane)
  install(TARGETS corvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/docs/user-guide.html ${PROJECT_SOURCE_DIR}/docs/user-guide.en.html
              ${PROJECT_SOURCE_DIR}/docs/recipes.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/corvane)
# The shipped recipes, for `corvane-cli run` (the window carries its own copy).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/recipes/ DESTINATION ${CMAKE_INSTALL_DATADIR}/corvane/recipes
        FILES_MATCHING PATTERN "*.lua")
# Corvane's licence and the notices of the libraries the packages carry, beside
# the guide; on Windows as .txt files, which open with a double click.
set(corvane_text_suffix "")
if(WIN32)
  set(corvane_text_suffix .txt)
endif()
foreach(notice LICENSE THIRD-PARTY-NOTICES)
  install(FILES ${PROJECT_SOURCE_DIR}/${notice} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/corvane
          RENAME ${notice}${corvane_text_suffix})
endforeach()

if(UNIX AND NOT APPLE AND TARGET corvane)
  install(FILES ${corvane_packaging}/linux/corvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${corvane_packaging}/linux/corvane-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME corvane.xml)
  install(FILES ${corvane_packaging}/icons/corvane.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${corvane_packaging}/icons/corvane.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()

set(CPACK_PACKAGE_NAME corvane)
set(CPACK_PACKAGE_VENDOR "Corvane")
set(CPACK_PACKAGE_CONTACT "Corvane maintainers <maintainers@corvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for NBA 2K12 save files (desktop program and corvane-cli)")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://corvane.invalid")
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Corvane)
set(CPACK_PACKAGE_EXECUTABLES corvane Corvane)
set(CPACK_STRIP_FILES ON)

# Debian: dependencies from the programs' libraries (dpkg-shlibdeps), plus
# Qt's platform plugins, which Debian ships apart from the library that
# loads them; Qt's own translations make its dialogs speak Chinese.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET corvane)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, shared-mime-info, desktop-file-utils")
endif()

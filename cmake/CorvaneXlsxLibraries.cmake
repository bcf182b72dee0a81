# Corvane::Xlsx, the libraries behind XLSX workbooks: libxlsxwriter writes
# them, minizip (its unzip) and expat read them. On Linux they are Debian's
# libxlsxwriter-dev, libminizip-dev and libexpat1-dev. A cross build compiles
# Debian's own sources of the same versions (`apt-get source`, unpacked, see
# scripts/debian-source.sh) into static libraries configured as Debian
# configures them, so that Windows writes and reads workbooks with the same
# code (so does any build given the folders):
#   CORVANE_XLSXWRITER_SOURCE  libxlsxwriter's folder (its src/ and include/)
#   CORVANE_MINIZIP_SOURCE     minizip's folder (ioapi.c, unzip.c, zip.c)
#   CORVANE_EXPAT_SOURCE       expat's folder (its expat/lib/)
set(CORVANE_XLSXWRITER_SOURCE "" CACHE PATH "Unpacked libxlsxwriter source to build it from (cross builds)")
set(CORVANE_MINIZIP_SOURCE "" CACHE PATH "Unpacked minizip source to build it from (cross builds)")
set(CORVANE_EXPAT_SOURCE "" CACHE PATH "Unpacked expat source to build it from (cross builds)")

if(NOT CMAKE_CROSSCOMPILING AND NOT CORVANE_XLSXWRITER_SOURCE)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(CORVANE_XLSX REQUIRED IMPORTED_TARGET xlsxwriter minizip expat)
  add_library(Corvane::Xlsx INTERFACE IMPORTED)
  target_link_libraries(Corvane::Xlsx INTERFACE PkgConfig::CORVANE_XLSX)
  return()
endif()

foreach(corvane_xlsx_check IN ITEMS "XLSXWRITER;src/workbook.c" "MINIZIP;unzip.c" "EXPAT;expat/lib/xmlparse.c")
  list(GET corvane_xlsx_check 0 corvane_xlsx_name)
  list(GET corvane_xlsx_check 1 corvane_xlsx_file)
  if(NOT EXISTS "${CORVANE_${corvane_xlsx_name}_SOURCE}/${corvane_xlsx_file}")
    message(FATAL_ERROR "A cross build makes workbooks with libraries built from Debian's sources: "
                        "CORVANE_${corvane_xlsx_name}_SOURCE must name a folder holding ${corvane_xlsx_file} "
                        "(scripts/test-windows.sh passes them)")
  endif()
endforeach()
enable_language(C)
find_package(ZLIB REQUIRED)

# minizip: only the zip and unzip code (no iowin32: workbooks are read from
# memory, and libxlsxwriter built by MinGW opens its file through ioapi).
# Its headers are installed under minizip/, as the programs include them.
set(corvane_minizip_include ${CMAKE_BINARY_DIR}/minizip-include)
file(GLOB corvane_minizip_headers ${CORVANE_MINIZIP_SOURCE}/*.h)
file(COPY ${corvane_minizip_headers} DESTINATION ${corvane_minizip_include}/minizip)
add_library(corvane_minizip STATIC ${CORVANE_MINIZIP_SOURCE}/ioapi.c ${CORVANE_MINIZIP_SOURCE}/unzip.c
                                   ${CORVANE_MINIZIP_SOURCE}/zip.c)
target_include_directories(corvane_minizip PRIVATE ${CORVANE_MINIZIP_SOURCE})
target_include_directories(corvane_minizip SYSTEM PUBLIC ${corvane_minizip_include})
target_link_libraries(corvane_minizip PUBLIC ZLIB::ZLIB)

# libxlsxwriter as debian/rules configures it (USE_SYSTEM_MINIZIP: the
# minizip above, not the copy in its third_party/), except for MD5, which
# Debian takes from OpenSSL and which only tells repeated images apart: no
# workbook of ours holds one.
file(GLOB corvane_xlsxwriter_sources ${CORVANE_XLSXWRITER_SOURCE}/src/*.c)
add_library(corvane_xlsxwriter STATIC ${corvane_xlsxwriter_sources}
                                      ${CORVANE_XLSXWRITER_SOURCE}/third_party/tmpfileplus/tmpfileplus.c)
target_compile_definitions(corvane_xlsxwriter PRIVATE USE_SYSTEM_MINIZIP USE_NO_MD5 NOCRYPT NOUNCRYPT)
target_include_directories(corvane_xlsxwriter SYSTEM PUBLIC ${CORVANE_XLSXWRITER_SOURCE}/include)
target_include_directories(corvane_xlsxwriter PRIVATE ${CORVANE_XLSXWRITER_SOURCE}/include/xlsxwriter)
target_link_libraries(corvane_xlsxwriter PUBLIC corvane_minizip)

# expat with the features Debian's configure enables by default; XML_DTD and
# XML_NS as configure defines them, to 1 (the template would leave them
# empty, which its `#if XML_DTD == 1` cannot compare).
set(corvane_expat_lib ${CORVANE_EXPAT_SOURCE}/expat/lib)
set(PACKAGE_NAME expat)
set(PACKAGE_TARNAME expat)
set(BYTEORDER 1234)
set(XML_CONTEXT_BYTES 1024)
foreach(corvane_expat_feature IN ITEMS HAVE_FCNTL_H HAVE_INTTYPES_H HAVE_MEMORY_H HAVE_STDINT_H HAVE_STDLIB_H
                                       HAVE_STRINGS_H HAVE_STRING_H HAVE_SYS_STAT_H HAVE_SYS_TYPES_H HAVE_UNISTD_H
                                       STDC_HEADERS)
  set(${corvane_expat_feature} 1)
endforeach()
configure_file(${CORVANE_EXPAT_SOURCE}/expat/expat_config.h.cmake ${CMAKE_BINARY_DIR}/expat-config/expat_config.h)
add_library(corvane_expat STATIC ${corvane_expat_lib}/xmlparse.c ${corvane_expat_lib}/xmlrole.c
                                 ${corvane_expat_lib}/xmltok.c)
target_compile_definitions(corvane_expat PUBLIC XML_STATIC PRIVATE XML_DTD=1 XML_NS=1)
target_include_directories(corvane_expat PRIVATE ${CMAKE_BINARY_DIR}/expat-config)
target_include_directories(corvane_expat SYSTEM PUBLIC ${corvane_expat_lib})

add_library(Corvane::Xlsx INTERFACE IMPORTED)
target_link_libraries(Corvane::Xlsx INTERFACE corvane_xlsxwriter corvane_minizip corvane_expat)

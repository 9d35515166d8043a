# What `cmake --install` puts on a machine, and `cpack -G DEB` into a Debian package:
# the program, its manual page, the examples with the typical run's output, the
# browser page when it has been built, and the copyright and the changelog where
# Debian keeps them. The project's version is the program's, the page's and the
# package's.
include(GNUInstallDirs)

set(TRIANGULATE_WEB_PAGE "" CACHE FILEPATH
    "The built browser page (build-web/triangulate.html): installed, and tested in a browser")

# docs/changelog is in Debian's format; its first entry is this release, and its date
# dates the manual page.
set(changelog ${PROJECT_SOURCE_DIR}/docs/changelog)
file(STRINGS ${changelog} changelog_head LIMIT_COUNT 1)
string(REPLACE "." "\\." version_pattern "${PROJECT_VERSION}")
if(NOT changelog_head MATCHES "^${PROJECT_NAME} \\(${version_pattern}\\) ")
  message(FATAL_ERROR "docs/changelog begins with \"${changelog_head}\": its first entry "
                      "is for the project's version, ${PROJECT_VERSION}")
endif()
file(STRINGS ${changelog} changelog_sign REGEX "^ -- " LIMIT_COUNT 1)
if(NOT changelog_sign MATCHES ", ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "docs/changelog: no date in \"${changelog_sign}\"")
endif()
set(release_day ${CMAKE_MATCH_1})
set(release_year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} release_month)
math(EXPR release_month "${release_month} + 1")
foreach(part release_month release_day)
  if(${part} LESS 10)
    set(${part} 0${${part}})
  endif()
endforeach()
set(release_date ${release_year}-${release_month}-${release_day})

# The manual page, with the list of bindings manual_keys prints from the key table.
find_program(GZIP gzip REQUIRED)
set(manual_page ${PROJECT_BINARY_DIR}/docs/triangulate.1)
add_custom_command(
  OUTPUT ${manual_page}.gz
  BYPRODUCTS ${manual_page}
  COMMAND ${CMAKE_COMMAND} -DKEY_LINES=$<TARGET_FILE:manual_keys>
          -DTEMPLATE=${PROJECT_SOURCE_DIR}/docs/triangulate.1.in -DOUTPUT=${manual_page}
          -DTRIANGULATE_VERSION=${PROJECT_VERSION} -DTRIANGULATE_DATE=${release_date}
          -DGZIP=${GZIP} -P ${PROJECT_SOURCE_DIR}/cmake/manual_page.cmake
  DEPENDS manual_keys ${PROJECT_SOURCE_DIR}/docs/triangulate.1.in
          ${PROJECT_SOURCE_DIR}/cmake/manual_page.cmake
  COMMENT "Writing the manual page"
  VERBATIM)
set(changelog_gz ${PROJECT_BINARY_DIR}/docs/changelog.gz)
add_custom_command(
  OUTPUT ${changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E copy ${changelog} ${PROJECT_BINARY_DIR}/docs/changelog
  COMMAND ${GZIP} -9n --force ${PROJECT_BINARY_DIR}/docs/changelog
  DEPENDS ${changelog}
  VERBATIM)
add_custom_target(documents ALL DEPENDS ${manual_page}.gz ${changelog_gz})

install(FILES ${manual_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/docs/copyright ${changelog_gz}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(GLOB examples CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.txt)
install(FILES ${examples} ${PROJECT_SOURCE_DIR}/examples/pentagon.out
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
if(TRIANGULATE_WEB_PAGE)
  install(FILES ${TRIANGULATE_WEB_PAGE} DESTINATION ${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME})
endif()

# The Debian package, triangulate_<version>_<arch>.deb; dpkg-shlibdeps finds the
# libraries it depends on.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT
    "Seed 6a7909de maintainers <maintainers@users.noreply.c-seed-6a7909de.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "polygon triangulation exercise with a window")
set(CPACK_PACKAGE_DESCRIPTION
    "A small program for a plane-geometry exercise. A polygon typed on the
console (the prompts are in Croatian) is arranged into a polygon that is
star-shaped around its leftmost vertex and triangulated by ear clipping, with
a trace of the ear search on the console. A window shows the outline and the
diagonals; the picture can be moved, turned and zoomed, labelled and saved as
PNG, and the algorithm replayed step by step. Examples are in
/usr/share/doc/triangulate/examples.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package_permissions.cmake)
include(CPack)

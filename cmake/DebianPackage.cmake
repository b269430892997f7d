# The desktop game as a Debian package: `cpack -G DEB` in a build folder (a Release build for
# players) writes orevault_<version>_<arch>.deb with what `cmake --install` puts in /usr, the
# libraries it needs found from the program itself (dpkg-shlibdeps), and the documents Debian
# asks of every package (copyright, changelog). Debian keeps games' programs in /usr/games: the
# package takes the program from a rule of its own, which a plain install leaves out (the
# program finds its resources from either folder).
set(OREVAULT_PACKAGE_MAINTAINER "Orevault developers <maintainers@users.noreply.c-seed-93cbcfb6.example>"
  CACHE STRING "The Maintainer field of the Debian package")

# The changelog goes in compressed, without a time stamp, so the package is the same each build.
set(orevault_changelog ${PROJECT_BINARY_DIR}/package/changelog.gz)
add_custom_command(OUTPUT ${orevault_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/package
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/data/package/changelog > ${orevault_changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/data/package/changelog
  COMMENT "Compressing the package's changelog")
add_custom_target(orevault_package_docs ALL DEPENDS ${orevault_changelog})
install(FILES data/package/copyright ${orevault_changelog}
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(TARGETS orevault RUNTIME DESTINATION games COMPONENT packaged-program EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_COMPONENTS_ALL Unspecified packaged-program)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_PACKAGE_NAME orevault)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orevault developers")
set(CPACK_PACKAGE_CONTACT ${OREVAULT_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${OREVAULT_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "mining arcade game for one or two players
A miner on a vehicle swings a claw on a rope. A tap sends it out; it catches
gold, stones, diamonds, jewels and animals and reels them in, slower the
heavier they are. Reach each level's target before the time runs out.
.
Four maps of 23 levels, a store of props and vehicles, one player or two
together or against each other, with keyboard, mouse, touch or controllers.")
include(CPack)

# Installation layout and the Debian package (./build.sh deb).
include(GNUInstallDirs)

install(TARGETS voltrix voltrix-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/voltrix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/voltrix.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(tam 16 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/voltrix-${tam}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${tam}x${tam}/apps RENAME voltrix.png)
endforeach()

# The manual page of voltrix-cli, written from its --help after it is built.
set(MANUAL ${CMAKE_BINARY_DIR}/man/voltrix-cli.1)
add_custom_command(OUTPUT ${MANUAL}.gz
  COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:voltrix-cli> -DVERSION=${VOLTRIX_VERSION_TEXTO}
          -DSALIDA=${MANUAL} -DTEMP=${CMAKE_BINARY_DIR}/man/tmp -P ${CMAKE_SOURCE_DIR}/cmake/PaginaManual.cmake
  COMMAND gzip -n -9 -f ${MANUAL}
  DEPENDS voltrix-cli ${CMAKE_SOURCE_DIR}/cmake/PaginaManual.cmake
  COMMENT "Página de manual de voltrix-cli")
add_custom_target(manual ALL DEPENDS ${MANUAL}.gz)
install(FILES ${MANUAL}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/voltrix)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/FUENTES-DATOS.md DESTINATION ${DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME voltrix)
set(CPACK_PACKAGE_VERSION ${VOLTRIX_VERSION_TEXTO})
set(CPACK_PACKAGE_VENDOR "Voltrix")
set(CPACK_PACKAGE_CONTACT "Voltrix <soporte@voltrix.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Instalaciones eléctricas de baja tensión: certificados, memorias y tramitación")
set(CPACK_PACKAGE_DESCRIPTION
    "Programa para empresas instaladoras autorizadas del País Vasco: guarda cada instalación de\nbaja tensión y produce su documentación según el REBT 2002 (certificado de instalación,\nmemoria técnica de diseño con previsión de cargas y cuadro de circuitos, esquema unifilar),\nindica qué documentos necesita y prepara la tramitación telemática.\nIncluye voltrix-cli, para uso por órdenes.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so no binary names them: the SQLite driver, the
# platform plugins and Qt's Spanish translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libqt6gui6, qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://voltrix.example/")
set(CPACK_STRIP_FILES ON)
include(CPack)

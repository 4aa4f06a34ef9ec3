# Writes the manual page of voltrix-cli from its own help text.
#   cmake -DCLI=<voltrix-cli> -DVERSION=<x.y.z> -DSALIDA=<file.1> -DTEMP=<dir> -P PaginaManual.cmake
file(MAKE_DIRECTORY ${TEMP})
execute_process(COMMAND ${CMAKE_COMMAND} -E env VOLTRIX_HOME=${TEMP}/raiz/ XDG_CONFIG_HOME=${TEMP}/config
                        QT_QPA_PLATFORM=offscreen ${CLI} --help
                OUTPUT_VARIABLE ayuda ERROR_VARIABLE ayuda_err RESULT_VARIABLE r)
if(ayuda STREQUAL "")
  set(ayuda "${ayuda_err}")
endif()
if(ayuda STREQUAL "")
  message(FATAL_ERROR "voltrix-cli --help no escribió nada (${r})")
endif()
# roff: a backslash is written \e, and a line that begins with a dot or an
# apostrophe is protected with \&.
string(REPLACE "\\" "\\e" ayuda "${ayuda}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" ayuda "${ayuda}")
string(REPLACE "-" "\\-" ayuda "${ayuda}")
string(TIMESTAMP hoy "%Y-%m-%d" UTC)
file(WRITE ${SALIDA} ".TH VOLTRIX-CLI 1 \"${hoy}\" \"voltrix ${VERSION}\" \"Órdenes de usuario\"
.SH NOMBRE
voltrix\\-cli \\- compañero de órdenes de Voltrix, instalaciones eléctricas de baja tensión
.SH SINOPSIS
.B voltrix\\-cli
.I ORDEN
.RI [ ARGUMENTOS ]
.SH DESCRIPCIÓN
.B voltrix\\-cli
trabaja sobre la misma carpeta de datos que el programa
.BR voltrix (1)
con la misma lógica: calcula, comprueba, exporta e importa instalaciones sin ventanas.
La carpeta de datos es
.B $VOLTRIX_HOME
cuando está definida; si no, la carpeta de datos del usuario
.RI ( ~/.local/share/Voltrix/Voltrix ).
Los números se escriben con coma decimal.
.SH AYUDA
El texto que da
.BR \"voltrix\\-cli \\-\\-help\" :
.PP
.nf
${ayuda}.fi
.SH ESTADO DE SALIDA
0 si la orden termina bien; 1 si falla (en
.BR tramitar ,
las comprobaciones previas rechazan los datos y no se escribe nada); 2 si se usa mal;
3 si los esquemas del Departamento rechazan el documento de tramitación
.RB ( tramitar ,
.BR validar );
el documento se conserva para revisarlo.
.SH VÉASE TAMBIÉN
.BR voltrix (1)
")
file(REMOVE_RECURSE ${TEMP})

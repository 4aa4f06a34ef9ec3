<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
<context>
    <name>Ayuda</name>
    <message>
        <source>No se encuentra la instalación de demostración: %1</source>
        <translation>Ez da aurkitu erakustaldiko instalazioa: %1</translation>
    </message>
    <message>
        <source>No se puede comenzar la transacción: %1</source>
        <translation>Ezin da transakzioa hasi: %1</translation>
    </message>
    <message>
        <source>No se ha podido guardar la instalación de demostración.</source>
        <translation>Ezin izan da erakustaldiko instalazioa gorde.</translation>
    </message>
    <message>
        <source>Debe establecer la conexión con Internet para acceder a la lista de requisitos por tipo de instalación.</source>
        <translation>Internetera konektatu behar duzu instalazio motaren araberako baldintzen zerrenda ikusteko.</translation>
    </message>
    <message>
        <source>Debe establecer la conexión con Internet para acceder a la lista de tipos de instalación.</source>
        <translation>Internetera konektatu behar duzu instalazio moten zerrenda ikusteko.</translation>
    </message>
    <message>
        <source>Debe establecer la conexión con Internet para acceder a la Web de Dorvanes de Baja Tensión.</source>
        <translation>Internetera konektatu behar duzu behe tentsioko Dorvanen webgunera sartzeko.</translation>
    </message>
    <message>
        <source>Actualización de Programa</source>
        <translation>Programaren eguneratzea</translation>
    </message>
    <message>
        <source>No hay ninguna dirección para &quot;%1&quot;. Escríbala en Configuración › Direcciones.</source>
        <translation>Ez dago helbiderik &quot;%1&quot;(e)rako. Idatzi ezazu Ezarpenak › Helbideak atalean.</translation>
    </message>
    <message>
        <source>Sin Conexión Internet</source>
        <translation>Interneteko konexiorik ez</translation>
    </message>
</context>
<context>
    <name>ComandosImpresion</name>
    <message>
        <source>La dirección</source>
        <translation>Helbidea</translation>
    </message>
    <message>
        <source>No se ha podido abrir la dirección %1. Compruebe que hay un navegador instalado o ábrala a mano.</source>
        <translation>Ezin izan da %1 helbidea ireki. Egiaztatu nabigatzaile bat instalatuta dagoela, edo ireki eskuz.</translation>
    </message>
    <message>
        <source>No se puede abrir %1</source>
        <translation>Ezin da %1 ireki</translation>
    </message>
</context>
<context>
    <name>Direcciones</name>
    <message>
        <source>%1 está vacía.</source>
        <translation>%1 hutsik dago.</translation>
    </message>
    <message>
        <source>%1 debe empezar por https:// o http://: %2</source>
        <translation>%1 https:// edo http:// aurrizkiarekin hasi behar da: %2</translation>
    </message>
    <message>
        <source>%1 no puede llevar usuario ni contraseña: %2</source>
        <translation>%1 ezin du erabiltzailerik ez pasahitzik eraman: %2</translation>
    </message>
    <message>
        <source>%1 no es válida: %2</source>
        <translation>%1 ez da baliozkoa: %2</translation>
    </message>
    <message>
        <source>%1 debe terminar en &quot;/&quot;: %2</source>
        <translation>%1 &quot;/&quot; ikurrarekin amaitu behar da: %2</translation>
    </message>
    <message>
        <source>La dirección de tramitación</source>
        <translation>Tramitazio-helbidea</translation>
    </message>
    <message>
        <source>Requisitos</source>
        <translation>Baldintzak</translation>
    </message>
    <message>
        <source>Tipos de locales</source>
        <translation>Lokal motak</translation>
    </message>
    <message>
        <source>Web de Industria</source>
        <translation>Industriaren weba</translation>
    </message>
    <message>
        <source>Actualización de Programa</source>
        <translation>Programaren eguneratzea</translation>
    </message>
    <message>
        <source>La dirección de la página &quot;%1&quot;</source>
        <translation>&quot;%1&quot; orriaren helbidea</translation>
    </message>
</context>
<context>
    <name>EleccionBD</name>
    <message>
        <source>Instalaciones BT</source>
        <translation>BT instalazioak</translation>
    </message>
    <message>
        <source>Base de datos</source>
        <translation>Datu-basea</translation>
    </message>
    <message>
        <source>La contraseña no se escribe aquí ni se guarda: se toma del archivo ~/.pgpass, del archivo de servicios de PostgreSQL o de la variable PGPASSWORD.</source>
        <translation>Pasahitza ez da hemen idazten eta ez da gordetzen: ~/.pgpass fitxategitik, PostgreSQLren zerbitzu-fitxategitik edo PGPASSWORD aldagaitik hartzen da.</translation>
    </message>
    <message>
        <source>La variable de entorno VOLTRIX_DB está definida y no es válida: manda sobre lo que muestra esta ventana mientras esté definida.</source>
        <translation>VOLTRIX_DB ingurune-aldagaia definituta dago eta ez da baliozkoa: definituta dagoen bitartean, leiho honek erakusten duenaren gainetik dago.</translation>
    </message>
    <message>
        <source>La variable de entorno VOLTRIX_DB está definida y el programa trabaja con %1: manda sobre lo que muestra esta ventana mientras esté definida.</source>
        <translation>VOLTRIX_DB ingurune-aldagaia definituta dago eta programak %1 erabiltzen du: definituta dagoen bitartean, leiho honek erakusten duenaren gainetik dago.</translation>
    </message>
    <message>
        <source>La conexión es correcta.</source>
        <translation>Konexioa zuzena da.</translation>
    </message>
    <message>
        <source>No se puede abrir %1: %2</source>
        <translation>Ezin da %1 ireki: %2</translation>
    </message>
    <message>
        <source>Se ha guardado la configuración. Mientras la variable de entorno VOLTRIX_DB esté definida, el programa seguirá trabajando con la base de datos que ella indica.</source>
        <translation>Ezarpenak gorde dira. VOLTRIX_DB ingurune-aldagaia definituta dagoen bitartean, programak aldagai horrek adierazten duen datu-basearekin jarraituko du.</translation>
    </message>
    <message>
        <source>

No se ha cambiado la base de datos.</source>
        <translation>

Ez da datu-basea aldatu.</translation>
    </message>
    <message>
        <source>Ahora el programa trabaja con %1.</source>
        <translation>Orain programak %1 erabiltzen du.</translation>
    </message>
    <message>
        <source>

No se ha cambiado la base de datos: se sigue trabajando con %1.</source>
        <translation>

Ez da datu-basea aldatu: %1 erabiltzen jarraitzen da.</translation>
    </message>
    <message>
        <source>

No se ha cambiado la base de datos, pero tampoco se puede abrir la anterior: %1</source>
        <translation>

Ez da datu-basea aldatu, baina aurrekoa ere ezin da ireki: %1</translation>
    </message>
    <message>
        <source>

Corrija o quite la variable de entorno VOLTRIX_DB y vuelva a abrir el programa.</source>
        <translation>

Zuzendu edo kendu VOLTRIX_DB ingurune-aldagaia, eta ireki berriro programa.</translation>
    </message>
    <message>
        <source>

La base de datos la indica la variable de entorno VOLTRIX_DB: corríjala o quítela y vuelva a abrir el programa.</source>
        <translation>

VOLTRIX_DB ingurune-aldagaiak adierazten du datu-basea: zuzendu edo kendu, eta ireki berriro programa.</translation>
    </message>
    <message>
        <source>

¿Desea corregir la conexión en la ventana «Base de datos»? Si responde No, el programa se cerrará.</source>
        <translation>

Konexioa «Datu-basea» leihoan zuzendu nahi duzu? Ez erantzuten baduzu, programa itxi egingo da.</translation>
    </message>
</context>
<context>
    <name>Impresion</name>
    <message>
        <source>Anexo: Cálculos justificativos</source>
        <translation>Eranskina: kalkulu justifikatiboak</translation>
    </message>
    <message>
        <source>Relación de materiales</source>
        <translation>Materialen zerrenda</translation>
    </message>
    <message>
        <source>Imprimir a PDF</source>
        <translation>Inprimatu PDFra</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Itxi</translation>
    </message>
    <message>
        <source>Documentos PDF (*.pdf)</source>
        <translation>PDF dokumentuak (*.pdf)</translation>
    </message>
    <message>
        <source>El archivo %1 ya existe. ¿Desea reemplazarlo?</source>
        <translation>%1 fitxategia badago lehendik. Ordeztu nahi duzu?</translation>
    </message>
    <message>
        <source>No se ha podido guardar el PDF %1: %2</source>
        <translation>Ezin izan da %1 PDFa gorde: %2</translation>
    </message>
    <message>
        <source>No se ha podido abrir la carpeta %1.</source>
        <translation>Ezin izan da %1 karpeta ireki.</translation>
    </message>
    <message>
        <source>Se ha guardado el PDF en:
%1

¿Desea abrir la carpeta?</source>
        <translation>PDFa hemen gorde da:
%1

Karpeta ireki nahi duzu?</translation>
    </message>
</context>
<context>
    <name>Listado</name>
    <message>
        <source>Error</source>
        <translation>Errorea</translation>
    </message>
    <message>
        <source>No hay ninguna instalación guardada seleccionada. Seleccione una instalación de la lista.</source>
        <translation>Ez dago gordetako instalaziorik hautatuta. Hautatu instalazio bat zerrendan.</translation>
    </message>
    <message>
        <source>Sin instalación</source>
        <translation>Instalaziorik ez</translation>
    </message>
    <message>
        <source>Confirmar acción</source>
        <translation>Berretsi ekintza</translation>
    </message>
    <message>
        <source>Al realizar una copia se crea una nueva instalación, con los mismos datos que la instalación seleccionada. ¿Desea realizar la copia?</source>
        <translation>Kopia egitean instalazio berri bat sortzen da, hautatutako instalazioaren datu berberekin. Kopia egin nahi duzu?</translation>
    </message>
    <message>
        <source>Se ha efectuado la copia de los datos correctamente.</source>
        <translation>Datuen kopia zuzen egin da.</translation>
    </message>
    <message>
        <source>Acción realizada</source>
        <translation>Ekintza eginda</translation>
    </message>
    <message>
        <source>¿Está seguro de eliminar permantemente la información de la Instalación seleccionada?</source>
        <translation>Ziur zaude hautatutako instalazioaren informazioa betiko ezabatu nahi duzula?</translation>
    </message>
    <message>
        <source>No se ha podido eliminar la instalación; sus datos siguen como estaban. El motivo está en el registro de errores.</source>
        <translation>Ezin izan da instalazioa ezabatu; haren datuak lehen bezala daude. Arrazoia erroreen erregistroan dago.</translation>
    </message>
    <message>
        <source>Se ha borrado toda la información de la Instalación seleccionada.</source>
        <translation>Hautatutako instalazioaren informazio guztia ezabatu da.</translation>
    </message>
    <message>
        <source>Instalaciones BT</source>
        <translation>BT instalazioak</translation>
    </message>
    <message>
        <source>id |&lt;Titular de la Instalación |&lt;Emplazamiento de la Instalación |&lt;Localidad |&lt;Territorio |&gt;Fecha</source>
        <translation>id |&lt;Instalazioaren titularra |&lt;Instalazioaren kokalekua |&lt;Herria |&lt;Lurraldea |&gt;Data</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Instalaciones</source>
        <translation>&amp;Instalazioak</translation>
    </message>
    <message>
        <source>&amp;Nueva</source>
        <translation>&amp;Berria</translation>
    </message>
    <message>
        <source>&amp;Seleccionar</source>
        <translation>&amp;Hautatu</translation>
    </message>
    <message>
        <source>&amp;Acciones</source>
        <translation>&amp;Ekintzak</translation>
    </message>
    <message>
        <source>&amp;Modificar</source>
        <translation>&amp;Aldatu</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Kopiatu</translation>
    </message>
    <message>
        <source>&amp;Eliminar</source>
        <translation>&amp;Ezabatu</translation>
    </message>
    <message>
        <source>&amp;Tramitación a Industria</source>
        <translation>Industriarako &amp;tramitazioa</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>I&amp;nprimatu</translation>
    </message>
    <message>
        <source>&amp;Certificado de Instalación</source>
        <translation>Instalazio-&amp;ziurtagiria</translation>
    </message>
    <message>
        <source>&amp;Memoria Técnica</source>
        <translation>&amp;Memoria teknikoa</translation>
    </message>
    <message>
        <source>&amp;Certificado de Dirección</source>
        <translation>&amp;Obra-zuzendaritzaren ziurtagiria</translation>
    </message>
    <message>
        <source>&amp;Solicitud de puesta en Servicio</source>
        <translation>Zerbitzuan jartzeko &amp;eskaera</translation>
    </message>
    <message>
        <source>&amp;Configuración</source>
        <translation>Ezar&amp;penak</translation>
    </message>
    <message>
        <source>&amp;Datos de la Empresa</source>
        <translation>&amp;Enpresaren datuak</translation>
    </message>
    <message>
        <source>Datos de &amp;Instaladores</source>
        <translation>&amp;Instalatzaileen datuak</translation>
    </message>
    <message>
        <source>Datos de &amp;Técnicos Titulados</source>
        <translation>&amp;Teknikari tituludunen datuak</translation>
    </message>
    <message>
        <source>&amp;Precios</source>
        <translation>&amp;Prezioak</translation>
    </message>
    <message>
        <source>&amp;Secciones estándar</source>
        <translation>&amp;Sekzio estandarrak</translation>
    </message>
    <message>
        <source>&amp;Base de datos</source>
        <translation>&amp;Datu-basea</translation>
    </message>
    <message>
        <source>&amp;Direcciones</source>
        <translation>He&amp;lbideak</translation>
    </message>
    <message>
        <source>&amp;Utilidades</source>
        <translation>&amp;Tresnak</translation>
    </message>
    <message>
        <source>&amp;Documentación a presentar</source>
        <translation>&amp;Aurkeztu beharreko agiriak</translation>
    </message>
    <message>
        <source>&amp;Cálculo de la caida de tensión</source>
        <translation>&amp;Tentsio-erorketaren kalkulua</translation>
    </message>
    <message>
        <source>&amp;Documentos en blanco</source>
        <translation>&amp;Inprimaki hutsak</translation>
    </message>
    <message>
        <source>&amp;Certificado de instalación</source>
        <translation>Instalazio-&amp;ziurtagiria</translation>
    </message>
    <message>
        <source>&amp;Solicitud de Puesta en Servicio</source>
        <translation>Zerbitzuan jartzeko &amp;eskaera</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Laguntza</translation>
    </message>
    <message>
        <source>&amp;Demo del Dorvan</source>
        <translation>&amp;Dorvan erakustaldia</translation>
    </message>
    <message>
        <source>&amp;Instrucciones de uso</source>
        <translation>&amp;Erabilera-argibideak</translation>
    </message>
    <message>
        <source>&amp;Tipos de locales</source>
        <translation>&amp;Lokal motak</translation>
    </message>
    <message>
        <source>&amp;Requisitos</source>
        <translation>&amp;Baldintzak</translation>
    </message>
    <message>
        <source>&amp;Tabla de Intensidades Máximas Admisibles</source>
        <translation>&amp;Gehieneko korronte onargarrien taula</translation>
    </message>
    <message>
        <source>S&amp;oporte Técnico</source>
        <translation>Laguntza te&amp;knikoa</translation>
    </message>
    <message>
        <source>&amp;Actualización de Tablas</source>
        <translation>&amp;Taulen eguneratzea</translation>
    </message>
    <message>
        <source>A&amp;ctualización de Programa</source>
        <translation>&amp;Programaren eguneratzea</translation>
    </message>
    <message>
        <source>&amp;Web de Industria</source>
        <translation>&amp;Industriaren weba</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>I&amp;rten</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>Instalaciones BT v.%1.%2.%3</source>
        <translation>BT instalazioak v.%1.%2.%3</translation>
    </message>
    <message>
        <source>Instalaciones BT v%1.%2.%3</source>
        <translation>BT instalazioak v%1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Secciones</name>
    <message>
        <source>La sección %1 mm² no es una sección normalizada.</source>
        <translation>%1 mm²-ko sekzioa ez da sekzio normalizatua.</translation>
    </message>
    <message>
        <source>La sección %1 mm² no es una sección normalizada; la más próxima es %2 mm².</source>
        <translation>%1 mm²-ko sekzioa ez da sekzio normalizatua; hurbilena %2 mm²-koa da.</translation>
    </message>
    <message>
        <source>La sección %1 mm² no es una sección normalizada; las más próximas son %2 y %3 mm².</source>
        <translation>%1 mm²-ko sekzioa ez da sekzio normalizatua; hurbilenak %2 eta %3 mm²-koak dira.</translation>
    </message>
</context>
<context>
    <name>frmAyuda</name>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Inprimatu</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>I&amp;rten</translation>
    </message>
    <message>
        <source>No se encuentra el archivo de ayuda %1.</source>
        <translation>Ez da aurkitu %1 laguntza-fitxategia.</translation>
    </message>
</context>
<context>
    <name>frmBaseDatos</name>
    <message>
        <source>&amp;SQLite: el archivo de la carpeta de datos</source>
        <translation>&amp;SQLite: datu-karpetako fitxategia</translation>
    </message>
    <message>
        <source>&amp;PostgreSQL: una base de datos compartida por varios puestos</source>
        <translation>&amp;PostgreSQL: hainbat postuk partekatutako datu-basea</translation>
    </message>
    <message>
        <source>El archivo de la base de datos</source>
        <translation>Datu-basearen fitxategia</translation>
    </message>
    <message>
        <source>Nombre o dirección del servidor, o carpeta de su socket (/var/run/postgresql)</source>
        <translation>Zerbitzariaren izena edo helbidea, edo haren socketaren karpeta (/var/run/postgresql)</translation>
    </message>
    <message>
        <source>Puerto del servidor (vacío: 5432)</source>
        <translation>Zerbitzariaren ataka (hutsik: 5432)</translation>
    </message>
    <message>
        <source>Nombre de la base de datos</source>
        <translation>Datu-basearen izena</translation>
    </message>
    <message>
        <source>Usuario de la base de datos</source>
        <translation>Datu-basearen erabiltzailea</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motorra</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>Fitxategia</translation>
    </message>
    <message>
        <source>Conexión con PostgreSQL</source>
        <translation>PostgreSQL konexioa</translation>
    </message>
    <message>
        <source>Servidor</source>
        <translation>Zerbitzaria</translation>
    </message>
    <message>
        <source>vacío: este equipo</source>
        <translation>hutsik: ordenagailu hau</translation>
    </message>
    <message>
        <source>Puerto</source>
        <translation>Ataka</translation>
    </message>
    <message>
        <source>vacío: 5432</source>
        <translation>hutsik: 5432</translation>
    </message>
    <message>
        <source>Base de datos</source>
        <translation>Datu-basea</translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>Erabiltzailea</translation>
    </message>
    <message>
        <source>vacío: el usuario del sistema</source>
        <translation>hutsik: sistemako erabiltzailea</translation>
    </message>
    <message>
        <source>&amp;Probar conexión</source>
        <translation>&amp;Probatu konexioa</translation>
    </message>
    <message>
        <source>Comprueba que se puede abrir la base de datos indicada</source>
        <translation>Adierazitako datu-basea ireki daitekeela egiaztatzen du</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;Ados</translation>
    </message>
    <message>
        <source>Acepta los cambios realizados</source>
        <translation>Egindako aldaketak onartzen ditu</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Utzi</translation>
    </message>
    <message>
        <source>Cierra la ventana sin cambiar nada</source>
        <translation>Leihoa ixten du ezer aldatu gabe</translation>
    </message>
</context>
<context>
    <name>frmDirecciones</name>
    <message>
        <source>Direcciones</source>
        <translation>Helbideak</translation>
    </message>
    <message>
        <source>Servidor de actualizaciones:</source>
        <translation>Eguneratze-zerbitzaria:</translation>
    </message>
    <message>
        <source>Dirección de tramitación:</source>
        <translation>Tramitazio-helbidea:</translation>
    </message>
    <message>
        <source>Requisitos:</source>
        <translation>Baldintzak:</translation>
    </message>
    <message>
        <source>Tipos de locales:</source>
        <translation>Lokal motak:</translation>
    </message>
    <message>
        <source>Web de Industria:</source>
        <translation>Industriaren weba:</translation>
    </message>
    <message>
        <source>Actualización de Programa:</source>
        <translation>Programaren eguneratzea:</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;Ados</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Utzi</translation>
    </message>
</context>
<context>
    <name>frmLista</name>
    <message>
        <source>&amp;Seleccionar</source>
        <translation>&amp;Hautatu</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>I&amp;rten</translation>
    </message>
    <message>
        <source>Listado de Instalaciones</source>
        <translation>Instalazioen zerrenda</translation>
    </message>
</context>
<context>
    <name>frmSecciones</name>
    <message>
        <source>Secciones</source>
        <translation>Sekzioak</translation>
    </message>
    <message>
        <source>Sección</source>
        <translation>Sekzioa</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Aukerak</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Gehitu</translation>
    </message>
    <message>
        <source>Añade una nueva sección a la lista</source>
        <translation>Sekzio berri bat gehitzen dio zerrendari</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Elimina la sección sleeccionada de la lista</source>
        <translation>Hautatutako sekzioa zerrendatik ezabatzen du</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Gorde</translation>
    </message>
    <message>
        <source>Almacena los cambios realizadso en la lista de secciones</source>
        <translation>Sekzioen zerrendan egindako aldaketak gordetzen ditu</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Irten</translation>
    </message>
    <message>
        <source>Cierra la ventana actual</source>
        <translation>Uneko leihoa ixten du</translation>
    </message>
    <message>
        <source>¿Está seguro de eliminar la última sección de la base de datos?</source>
        <translation>Ziur zaude datu-baseko azken sekzioa ezabatu nahi duzula?</translation>
    </message>
    <message>
        <source>Confirmar eliminación</source>
        <translation>Berretsi ezabatzea</translation>
    </message>
    <message>
        <source>Si no guarda los cambios efectuados, no se almacenarán en la base de datos. ¿Seguro que quiere cerrar la ventana actual?</source>
        <translation>Egindako aldaketak gordetzen ez badituzu, ez dira datu-basean gordeko. Ziur zaude uneko leihoa itxi nahi duzula?</translation>
    </message>
    <message>
        <source>Confirme cerrar</source>
        <translation>Berretsi ixtea</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Instalaciones BT</source>
        <translation>BT instalazioak</translation>
    </message>
    <message>
        <source>La carpeta de datos %1 es de solo lectura: podrá consultar las instalaciones, pero no se guardará ningún cambio.</source>
        <translation>%1 datu-karpeta irakurtzeko soilik da: instalazioak kontsulta ditzakezu, baina ez da aldaketarik gordeko.</translation>
    </message>
</context>
<context>
    <name>mdiBT</name>
    <message>
        <source>Instalaciones BT</source>
        <translation>BT instalazioak</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
<context>
    <name>ActualizarV3</name>
    <message>
        <source>No se ha podido ejecutar «%1»: %2</source>
        <translation>Ezin izan da «%1» exekutatu: %2</translation>
    </message>
    <message>
        <source>No se puede volver a crear la vista %1 de la base de datos con las tablas actualizadas: %2</source>
        <translation>Ezin da datu-baseko %1 bista berriro sortu taula eguneratuekin: %2</translation>
    </message>
    <message>
        <source>No se puede volver a crear el disparador %1 de la base de datos con las tablas actualizadas: %2</source>
        <translation>Ezin da datu-baseko %1 abiarazlea berriro sortu taula eguneratuekin: %2</translation>
    </message>
    <message>
        <source>La vista %1 ya no funciona con las tablas actualizadas: %2</source>
        <translation>%1 bistak ez du jada funtzionatzen taula eguneratuekin: %2</translation>
    </message>
    <message>
        <source>El disparador %1 ya no funciona con las tablas actualizadas: %2</source>
        <translation>%1 abiarazleak ez du jada funtzionatzen taula eguneratuekin: %2</translation>
    </message>
    <message>
        <source>no se encuentra</source>
        <translation>ez da aurkitzen</translation>
    </message>
    <message>
        <source>La tabla &apos;%1&apos; ya existe.</source>
        <translation>&apos;%1&apos; taula badago lehendik.</translation>
    </message>
    <message>
        <source>No se ha podido guardar una copia de la base de datos en %1 antes de actualizarla. </source>
        <translation>Ezin izan da datu-basearen kopia bat %1 fitxategian gorde hura eguneratu aurretik. </translation>
    </message>
    <message>
        <source>Compruebe que hay espacio libre y permiso de escritura.</source>
        <translation>Egiaztatu leku librea eta idazteko baimena dagoela.</translation>
    </message>
    <message>
        <source>La base de datos está ocupada.</source>
        <translation>Datu-basea lanpetuta dago.</translation>
    </message>
    <message>
        <source>No se encuentra el archivo %1, necesario para actualizar la base de datos a la versión 3.</source>
        <translation>Ez da aurkitzen %1 fitxategia, datu-basea 3. bertsiora eguneratzeko behar dena.</translation>
    </message>
    <message>
        <source>No se puede abrir el archivo %1: %2</source>
        <translation>Ezin da %1 fitxategia ireki: %2</translation>
    </message>
    <message>
        <source>La base de datos no necesita actualización.</source>
        <translation>Datu-baseak ez du eguneratzerik behar.</translation>
    </message>
    <message>
        <source>La base de datos ya está en la versión 3, pero no se ha podido anotar en los ajustes: %1.</source>
        <translation>Datu-basea 3. bertsioan dago jada, baina ezin izan da ezarpenetan idatzi: %1.</translation>
    </message>
    <message>
        <source>La base de datos se ha actualizado a la versión 3. Se ha guardado una copia de la anterior en %1.</source>
        <translation>Datu-basea 3. bertsiora eguneratu da. Aurrekoaren kopia bat gorde da hemen: %1.</translation>
    </message>
    <message>
        <source>La base de datos se ha actualizado a la versión 3, pero no se ha podido anotar en los ajustes: %1. La base de datos guarda su versión y no se volverá a actualizar.</source>
        <translation>Datu-basea 3. bertsiora eguneratu da, baina ezin izan da ezarpenetan idatzi: %1. Datu-baseak bere bertsioa gordetzen du, eta ez da berriro eguneratuko.</translation>
    </message>
    <message>
        <source>No se ha podido actualizar la base de datos a la versión 3: %1
La base de datos queda como estaba y se intentará de nuevo la próxima vez.</source>
        <translation>Ezin izan da datu-basea 3. bertsiora eguneratu: %1
Datu-basea zegoen bezala geratzen da, eta hurrengoan berriro saiatuko da.</translation>
    </message>
</context>
<context>
    <name>Ajustes</name>
    <message>
        <source>no se puede escribir el archivo de ajustes %1</source>
        <translation>ezin da %1 ezarpen-fitxategia idatzi</translation>
    </message>
</context>
<context>
    <name>BaseDatos</name>
    <message>
        <source>Ya existe la base de datos %1.</source>
        <translation>%1 datu-basea badago lehendik.</translation>
    </message>
    <message>
        <source>no se puede escribir %1</source>
        <translation>ezin da %1 idatzi</translation>
    </message>
    <message>
        <source>No se ha podido crear la base de datos %1. </source>
        <translation>Ezin izan da %1 datu-basea sortu. </translation>
    </message>
    <message>
        <source>No se ha podido crear la base de datos %1: %2</source>
        <translation>Ezin izan da %1 datu-basea sortu: %2</translation>
    </message>
    <message>
        <source>No se puede leer %1: %2</source>
        <translation>Ezin da irakurri %1: %2</translation>
    </message>
    <message>
        <source>No se puede preparar %1: %2</source>
        <translation>Ezin da prestatu %1: %2</translation>
    </message>
    <message>
        <source>%1 no está vacía y no es una base de datos de Instalaciones BT. Elija una base de datos vacía o una ya preparada por el programa.</source>
        <translation>%1 ez dago hutsik, eta ez da Instalaciones BT programaren datu-base bat. Aukeratu datu-base huts bat edo programak aurretik prestatutako bat.</translation>
    </message>
    <message>
        <source>No se ha podido preparar %1: %2</source>
        <translation>Ezin izan da prestatu %1: %2</translation>
    </message>
    <message>
        <source>No se ha podido completar la base de datos: %1</source>
        <translation>Ezin izan da datu-basea osatu: %1</translation>
    </message>
    <message>
        <source>No se han podido numerar las compañías suministradoras: %1</source>
        <translation>Ezin izan dira hornitzaile-konpainiak zenbakitu: %1</translation>
    </message>
    <message>
        <source>la tabla ha cambiado durante la numeración.</source>
        <translation>taula aldatu egin da zenbakitzean.</translation>
    </message>
    <message>
        <source>No se encuentra la base de datos %1.</source>
        <translation>Ez da aurkitzen %1 datu-basea.</translation>
    </message>
    <message>
        <source>No se puede leer la base de datos %1.</source>
        <translation>Ezin da %1 datu-basea irakurri.</translation>
    </message>
    <message>
        <source>No se puede abrir la base de datos %1. </source>
        <translation>Ezin da %1 datu-basea ireki. </translation>
    </message>
    <message>
        <source>No se puede abrir la base de datos %1: %2</source>
        <translation>Ezin da %1 datu-basea ireki: %2</translation>
    </message>
    <message>
        <source>La base de datos %1 está dañada o no es una base de datos de Instalaciones BT.</source>
        <translation>%1 datu-basea hondatuta dago edo ez da Instalaciones BT programaren datu-base bat.</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta de datos %1. Compruebe que tiene permiso de escritura.</source>
        <translation>Ezin da %1 datu-karpeta sortu. Egiaztatu idazteko baimena duzula.</translation>
    </message>
</context>
<context>
    <name>Bloqueo</name>
    <message>
        <source> (proceso %1)</source>
        <translation> (%1 prozesua)</translation>
    </message>
    <message>
        <source> (proceso %1 en el equipo %2)</source>
        <translation> (%1 prozesua, %2 ekipoan)</translation>
    </message>
    <message>
        <source>Otra copia de Instalaciones BT%1 está trabajando con la carpeta de datos %2.
Solo una copia puede usar los mismos datos a la vez: ciérrela antes de continuar.</source>
        <translation>Instalaciones BT programaren beste kopia bat%1 %2 datu-karpetarekin ari da lanean.
Kopia bakar batek erabil ditzake datu berak aldi berean: itxi ezazu jarraitu aurretik.</translation>
    </message>
</context>
<context>
    <name>Conectar</name>
    <message>
        <source>La base de datos está dañada y no se puede leer. Restaure una copia de seguridad del archivo Voltrix.mdb.</source>
        <translation>Datu-basea hondatuta dago eta ezin da irakurri. Leheneratu Voltrix.mdb fitxategiaren segurtasun-kopia bat.</translation>
    </message>
    <message>
        <source>No existe la instalación %1.</source>
        <translation>Ez dago %1 instalaziorik.</translation>
    </message>
    <message>
        <source>Se ha perdido la conexión con el servidor de la base de datos en mitad de la operación. No se ha guardado nada de ella; vuelva a intentarlo cuando el servidor responda.</source>
        <translation>Datu-basearen zerbitzariarekiko konexioa galdu da eragiketaren erdian. Eragiketa horretatik ez da ezer gorde; saiatu berriro zerbitzariak erantzuten duenean.</translation>
    </message>
    <message>
        <source>No se puede conectar con %1: %2</source>
        <translation>Ezin da konektatu (%1): %2</translation>
    </message>
    <message>
        <source>No se puede abrir la base de datos %1</source>
        <translation>Ezin da %1 datu-basea ireki</translation>
    </message>
    <message>
        <source>Elemento no encontrado en la colección: %1</source>
        <translation>Elementua ez da aurkitu bilduman: %1</translation>
    </message>
    <message>
        <source>El conjunto de registros no se puede actualizar.</source>
        <translation>Erregistro multzoa ezin da eguneratu.</translation>
    </message>
    <message>
        <source>No hay un registro actual.</source>
        <translation>Ez dago uneko erregistrorik.</translation>
    </message>
    <message>
        <source>No se pudo enviar la sentencia al servidor.</source>
        <translation>Ezin izan zen sententzia zerbitzarira bidali.</translation>
    </message>
</context>
<context>
    <name>DestinoBDs</name>
    <message>
        <source>. Dirección leída: %1.</source>
        <translation>. Irakurritako helbidea: %1.</translation>
    </message>
    <message>
        <source> Los caracteres especiales de la contraseña (/ ? # @ : % &amp; y los espacios) deben ir codificados con %, por ejemplo %2F en lugar de /.</source>
        <translation> Pasahitzaren karaktere bereziak (/ ? # @ : % &amp; eta zuriuneak) % bidez kodetuta joan behar dute; adibidez, %2F / ordez.</translation>
    </message>
    <message>
        <source>La dirección de la base de datos debe empezar por postgresql:// (por ejemplo, postgresql://usuario@servidor:5432/voltrix).</source>
        <translation>Datu-basearen helbideak postgresql:// hasiera izan behar du (adibidez, postgresql://erabiltzailea@zerbitzaria:5432/voltrix).</translation>
    </message>
    <message>
        <source>La contraseña de la dirección de la base de datos lleva caracteres especiales sin codificar</source>
        <translation>Datu-basearen helbideko pasahitzak kodetu gabeko karaktere bereziak ditu</translation>
    </message>
    <message>
        <source>La dirección de la base de datos solo puede nombrar un servidor.</source>
        <translation>Datu-basearen helbideak zerbitzari bakarra aipa dezake.</translation>
    </message>
    <message>
        <source>La dirección del servidor no es válida</source>
        <translation>Zerbitzariaren helbidea ez da baliozkoa</translation>
    </message>
    <message>
        <source>La dirección de la base de datos lleva caracteres de control (tabulador, salto de línea...)</source>
        <translation>Datu-basearen helbideak kontrol-karaktereak ditu (tabulazioa, lerro-jauzia...)</translation>
    </message>
    <message>
        <source>El puerto de la base de datos no es válido</source>
        <translation>Datu-basearen ataka ez da baliozkoa</translation>
    </message>
    <message>
        <source>La dirección de la base de datos lleva caracteres de control (tabulador, salto de línea...) en un parámetro</source>
        <translation>Datu-basearen helbideak kontrol-karaktereak ditu (tabulazioa, lerro-jauzia...) parametro batean</translation>
    </message>
    <message>
        <source>El valor del parámetro %1 de la dirección de la base de datos no es válido.</source>
        <translation>Datu-basearen helbideko %1 parametroaren balioa ez da baliozkoa.</translation>
    </message>
    <message>
        <source>La dirección de la base de datos lleva un parámetro que no se admite</source>
        <translation>Datu-basearen helbideak onartzen ez den parametro bat du</translation>
    </message>
    <message>
        <source>La dirección de la base de datos no dice el nombre de la base de datos (por ejemplo, postgresql://servidor/voltrix).</source>
        <translation>Datu-basearen helbideak ez du datu-basearen izena adierazten (adibidez, postgresql://zerbitzaria/voltrix).</translation>
    </message>
    <message>
        <source>el archivo %1</source>
        <translation>%1 fitxategia</translation>
    </message>
    <message>
        <source>local</source>
        <translation>tokiko</translation>
    </message>
    <message>
        <source>, puerto %1</source>
        <translation>, %1 ataka</translation>
    </message>
    <message>
        <source>la base de datos %1 del servidor %2</source>
        <translation>%2 zerbitzariko %1 datu-basea</translation>
    </message>
    <message>
        <source> (usuario %1)</source>
        <translation> (%1 erabiltzailea)</translation>
    </message>
    <message>
        <source>La variable VOLTRIX_DB no es válida: %1</source>
        <translation>VOLTRIX_DB aldagaia ez da baliozkoa: %1</translation>
    </message>
    <message>
        <source>Escriba el nombre de la base de datos.</source>
        <translation>Idatzi datu-basearen izena.</translation>
    </message>
    <message>
        <source>El puerto debe ser un número entre 1 y 65535.</source>
        <translation>Atakak 1 eta 65535 arteko zenbaki bat izan behar du.</translation>
    </message>
    <message>
        <source>Los datos de la conexión no pueden llevar saltos de línea.</source>
        <translation>Konexioaren datuek ezin dute lerro-jauzirik izan.</translation>
    </message>
</context>
<context>
    <name>Dialecto</name>
    <message>
        <source>No existe la tabla %1 en la base de datos.</source>
        <translation>Ez dago %1 taularik datu-basean.</translation>
    </message>
    <message>
        <source>La base de datos ha rechazado la operación: «%1».</source>
        <translation>Datu-baseak eragiketa baztertu du: «%1».</translation>
    </message>
    <message>
        <source> El detalle está en el registro de errores.</source>
        <translation> Xehetasuna erroreen erregistroan dago.</translation>
    </message>
    <message>
        <source>Los datos no cumplen una regla de la base de datos (un valor repetido, vacío o no admitido), así que no se han guardado.</source>
        <translation>Datuek ez dute datu-basearen arau bat betetzen (balio errepikatua, hutsa edo onartzen ez dena), eta, beraz, ez dira gorde.</translation>
    </message>
    <message>
        <source>Otro programa o puesto está usando la base de datos. Vuelva a intentarlo.</source>
        <translation>Beste programa edo postu bat datu-basea erabiltzen ari da. Saiatu berriro.</translation>
    </message>
    <message>
        <source>No se puede escribir en la base de datos: el archivo o su carpeta son de solo lectura.</source>
        <translation>Ezin da datu-basean idatzi: fitxategia edo haren karpeta irakurtzeko soilik dira.</translation>
    </message>
    <message>
        <source>No se puede leer o escribir el archivo de la base de datos (error del disco).</source>
        <translation>Ezin da datu-basearen fitxategia irakurri edo idatzi (diskoaren errorea).</translation>
    </message>
    <message>
        <source>No se puede abrir el archivo de la base de datos.</source>
        <translation>Ezin da datu-basearen fitxategia ireki.</translation>
    </message>
    <message>
        <source>La operación con la base de datos se ha interrumpido.</source>
        <translation>Datu-baseko eragiketa eten egin da.</translation>
    </message>
    <message>
        <source>La base de datos no ha podido hacer la operación (error %1).</source>
        <translation>Datu-baseak ezin izan du eragiketa egin (%1 errorea).</translation>
    </message>
    <message>
        <source>Error de la base de datos.</source>
        <translation>Datu-basearen errorea.</translation>
    </message>
    <message>
        <source>Se ha perdido la conexión con el servidor de bases de datos. Compruebe la red y vuelva a intentarlo.</source>
        <translation>Datu-base zerbitzariarekiko konexioa galdu da. Egiaztatu sarea eta saiatu berriro.</translation>
    </message>
    <message>
        <source>Otro puesto está usando los mismos datos. Vuelva a intentarlo.</source>
        <translation>Beste postu bat datu berak erabiltzen ari da. Saiatu berriro.</translation>
    </message>
    <message>
        <source>Un dato no tiene la forma que espera la base de datos.</source>
        <translation>Datu batek ez du datu-baseak espero duen forma.</translation>
    </message>
    <message>
        <source>La base de datos no tiene la forma que espera el programa.</source>
        <translation>Datu-baseak ez du programak espero duen forma.</translation>
    </message>
    <message>
        <source>El servidor de bases de datos se ha quedado sin espacio en el disco. Avise a quien lo administra; los datos guardados no se han tocado.</source>
        <translation>Datu-base zerbitzariak diskoan lekurik gabe geratu da. Jakinarazi administratzaileari; gordetako datuak ez dira ukitu.</translation>
    </message>
    <message>
        <source>El servidor de bases de datos no puede atender la petición en este momento.</source>
        <translation>Datu-base zerbitzariak ezin du eskaera une honetan erantzun.</translation>
    </message>
    <message>
        <source>La operación se ha anulado y no se ha guardado nada.</source>
        <translation>Eragiketa deuseztatu egin da, eta ez da ezer gorde.</translation>
    </message>
    <message>
        <source>El servidor de bases de datos no ha podido hacer la operación (código %1).</source>
        <translation>Datu-base zerbitzariak ezin izan du eragiketa egin (%1 kodea).</translation>
    </message>
    <message>
        <source>el servidor no ha aceptado el usuario o la contraseña. La contraseña se toma de ~/.pgpass, del archivo de servicios o de la variable PGPASSWORD.</source>
        <translation>zerbitzariak ez du erabiltzailea edo pasahitza onartu. Pasahitza ~/.pgpass fitxategitik, zerbitzuen fitxategitik edo PGPASSWORD aldagaitik hartzen da.</translation>
    </message>
    <message>
        <source>la base de datos no existe en el servidor.</source>
        <translation>datu-basea ez dago zerbitzarian.</translation>
    </message>
    <message>
        <source>el usuario no existe en el servidor.</source>
        <translation>erabiltzailea ez dago zerbitzarian.</translation>
    </message>
    <message>
        <source>el servidor no contesta.</source>
        <translation>zerbitzariak ez du erantzuten.</translation>
    </message>
    <message>
        <source>no se encuentra el servidor con ese nombre.</source>
        <translation>ez da izen hori duen zerbitzaririk aurkitzen.</translation>
    </message>
    <message>
        <source>el servidor no está en marcha o no admite conexiones.</source>
        <translation>zerbitzaria ez dago martxan edo ez du konexiorik onartzen.</translation>
    </message>
    <message>
        <source>falta el controlador de PostgreSQL (paquete libqt6sql6-psql).</source>
        <translation>PostgreSQLren kontrolatzailea falta da (libqt6sql6-psql paketea).</translation>
    </message>
    <message>
        <source>no se puede establecer la conexión.</source>
        <translation>ezin da konexioa ezarri.</translation>
    </message>
</context>
<context>
    <name>Disco</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>No queda espacio en el disco de la carpeta %1 (libres: %2). Libere espacio y vuelva a intentarlo; los datos guardados no se han tocado.</source>
        <translation>Ez dago lekurik %1 karpetaren diskoan (libre: %2). Egin lekua eta saiatu berriro; gordetako datuak ez dira ukitu.</translation>
    </message>
    <message>
        <source>desconocido</source>
        <translation>ezezaguna</translation>
    </message>
</context>
<context>
    <name>Fichero</name>
    <message>
        <source>No se ha podido escribir el fichero %1. Compruebe que hay espacio libre en el disco y permiso de escritura; el fichero anterior, si lo había, se conserva.</source>
        <translation>Ezin izan da %1 fitxategia idatzi. Egiaztatu diskoan leku librea eta idazteko baimena dagoela; aurreko fitxategia, baldin bazegoen, gorde egiten da.</translation>
    </message>
    <message>
        <source>No se ha podido escribir el fichero %1 (%2). Compruebe que hay espacio libre en el disco y permiso de escritura; el fichero anterior, si lo había, se conserva.</source>
        <translation>Ezin izan da %1 fitxategia idatzi (%2). Egiaztatu diskoan leku librea eta idazteko baimena dagoela; aurreko fitxategia, baldin bazegoen, gorde egiten da.</translation>
    </message>
    <message>
        <source>No se ha podido escribir el fichero %1: %2 Elija otro nombre; no se ha cambiado nada.</source>
        <translation>Ezin izan da %1 fitxategia idatzi: %2 Aukeratu beste izen bat; ez da ezer aldatu.</translation>
    </message>
    <message>
        <source>es un dispositivo, no un fichero.</source>
        <translation>gailu bat da, ez fitxategi bat.</translation>
    </message>
    <message>
        <source>es una tubería con nombre, no un fichero.</source>
        <translation>izendun kanalizazio bat da, ez fitxategi bat.</translation>
    </message>
    <message>
        <source>es un socket, no un fichero.</source>
        <translation>socket bat da, ez fitxategi bat.</translation>
    </message>
    <message>
        <source>es un enlace simbólico que no lleva a ningún fichero.</source>
        <translation>ezein fitxategitara eramaten ez duen esteka sinbolikoa da.</translation>
    </message>
    <message>
        <source>es una carpeta.</source>
        <translation>karpeta bat da.</translation>
    </message>
    <message>
        <source>no existe la carpeta %1.</source>
        <translation>ez dago %1 karpetarik.</translation>
    </message>
    <message>
        <source>no se ha creado</source>
        <translation>ez da sortu</translation>
    </message>
    <message>
        <source>No se ha podido escribir %1%2.</source>
        <translation>Ezin izan da idatzi %1%2.</translation>
    </message>
    <message>
        <source>el documento PDF ha quedado incompleto</source>
        <translation>PDF dokumentua osatu gabe geratu da</translation>
    </message>
</context>
<context>
    <name>Migracion</name>
    <message>
        <source>nulo</source>
        <translation>nulua</translation>
    </message>
    <message>
        <source>Error de la base de datos</source>
        <translation>Datu-basearen errorea</translation>
    </message>
    <message>
        <source>No se puede escribir en la tabla %1 del destino: no hay conexión con el servidor.</source>
        <translation>Ezin da helmugako %1 taulan idatzi: ez dago zerbitzariarekiko konexiorik.</translation>
    </message>
    <message>
        <source>No se puede leer la tabla %1 del origen: %2</source>
        <translation>Ezin da jatorriko %1 taula irakurri: %2</translation>
    </message>
    <message>
        <source>No se puede escribir en la tabla %1 del destino: %2</source>
        <translation>Ezin da helmugako %1 taulan idatzi: %2</translation>
    </message>
    <message>
        <source>la fila %1</source>
        <translation>%1. errenkada</translation>
    </message>
    <message>
        <source> (%1 %2)</source>
        <translation> (%1 %2)</translation>
    </message>
    <message>
        <source>No se ha podido copiar %1 de la tabla %2: %3</source>
        <translation>Ezin izan da %2 taulako %1 kopiatu: %3</translation>
    </message>
    <message>
        <source>La base de datos de origen o la de destino no está abierta.</source>
        <translation>Jatorriko edo helmugako datu-basea ez dago irekita.</translation>
    </message>
    <message>
        <source>El nombre de la tabla %1 no es válido.</source>
        <translation>%1 taularen izena ez da baliozkoa.</translation>
    </message>
    <message>
        <source>No se puede leer la base de datos de origen: %1</source>
        <translation>Ezin da jatorriko datu-basea irakurri: %1</translation>
    </message>
    <message>
        <source>La base de datos de origen no tiene la tabla %1: no es una base de datos de Instalaciones BT o es de una versión anterior del programa (ábrala antes con el programa para actualizarla).</source>
        <translation>Jatorriko datu-baseak ez du %1 taula: ez da Instalaciones BT programaren datu-base bat, edo programaren aurreko bertsio batekoa da (ireki ezazu lehenago programarekin, eguneratzeko).</translation>
    </message>
    <message>
        <source>No se puede escribir en la base de datos de destino: %1</source>
        <translation>Ezin da helmugako datu-basean idatzi: %1</translation>
    </message>
    <message>
        <source>No se puede leer la base de datos de destino: %1</source>
        <translation>Ezin da helmugako datu-basea irakurri: %1</translation>
    </message>
    <message>
        <source>La base de datos de destino no está vacía: tiene la tabla %1, que no es del programa. Elija una base de datos vacía.</source>
        <translation>Helmugako datu-basea ez dago hutsik: %1 taula du, eta ez da programarena. Aukeratu datu-base huts bat.</translation>
    </message>
    <message>
        <source>No se puede leer la tabla %1 de la base de datos de destino: %2</source>
        <translation>Ezin da helmugako datu-baseko %1 taula irakurri: %2</translation>
    </message>
    <message>
        <source>La base de datos de destino no está vacía: la tabla %1 tiene datos. No se ha copiado nada; elija una base de datos vacía.</source>
        <translation>Helmugako datu-basea ez dago hutsik: %1 taulak datuak ditu. Ez da ezer kopiatu; aukeratu datu-base huts bat.</translation>
    </message>
    <message>
        <source>No se han podido crear las tablas en la base de datos de destino: %1</source>
        <translation>Ezin izan dira taulak helmugako datu-basean sortu: %1</translation>
    </message>
    <message>
        <source>No se puede leer la tabla %1 del destino: %2</source>
        <translation>Ezin da helmugako %1 taula irakurri: %2</translation>
    </message>
    <message>
        <source>el origen no tiene %1</source>
        <translation>jatorriak ez du %1</translation>
    </message>
    <message>
        <source>el destino no tiene %1</source>
        <translation>helmugak ez du %1</translation>
    </message>
    <message>
        <source>La tabla %1 no tiene las mismas columnas en el origen y en el destino (%2). Las dos bases de datos deben ser de la misma versión del programa.</source>
        <translation>%1 taulak ez ditu zutabe berak jatorrian eta helmugan (%2). Bi datu-baseek programaren bertsio berekoak izan behar dute.</translation>
    </message>
    <message>
        <source>El nombre de la columna %1 de la tabla %2 no es válido.</source>
        <translation>%2 taulako %1 zutabearen izena ez da baliozkoa.</translation>
    </message>
    <message>
        <source> No se ha copiado nada.</source>
        <translation> Ez da ezer kopiatu.</translation>
    </message>
    <message>
        <source>No se ha podido ajustar la numeración de la tabla %1: %2. No se ha copiado nada.</source>
        <translation>Ezin izan da %1 taularen zenbakitzea doitu: %2. Ez da ezer kopiatu.</translation>
    </message>
    <message>
        <source>No se ha podido guardar la copia en la base de datos de destino: %1. No se ha copiado nada.</source>
        <translation>Ezin izan da kopia helmugako datu-basean gorde: %1. Ez da ezer kopiatu.</translation>
    </message>
    <message>
        <source>El destino debe ser una base de datos PostgreSQL.</source>
        <translation>Helmugak PostgreSQL datu-base bat izan behar du.</translation>
    </message>
    <message>
        <source> No se sustituye: muévala a otra carpeta o elija otra carpeta de datos.</source>
        <translation> Ez da ordezten: eraman ezazu beste karpeta batera edo aukeratu beste datu-karpeta bat.</translation>
    </message>
    <message>
        <source>La base de datos %1 ya tiene datos (tabla %2) y no se sustituye. Elija una carpeta de datos nueva (variable VOLTRIX_HOME) o guarde y retire antes ese archivo.</source>
        <translation>%1 datu-baseak datuak ditu jada (%2 taula), eta ez da ordezten. Aukeratu datu-karpeta berri bat (VOLTRIX_HOME aldagaia) edo gorde eta kendu lehenago fitxategi hori.</translation>
    </message>
    <message>
        <source>El origen debe ser una base de datos PostgreSQL.</source>
        <translation>Jatorriak PostgreSQL datu-base bat izan behar du.</translation>
    </message>
    <message>
        <source>La base de datos %1 está en uso o no se cerró bien (existe %2). Abra y cierre el programa antes de volver a intentarlo.</source>
        <translation>%1 datu-basea erabiltzen ari dira edo ez zen ondo itxi (%2 badago). Ireki eta itxi programa berriro saiatu aurretik.</translation>
    </message>
    <message>
        <source>No se puede escribir %1: compruebe que tiene permiso de escritura.</source>
        <translation>Ezin da %1 idatzi: egiaztatu idazteko baimena duzula.</translation>
    </message>
    <message>
        <source>filas</source>
        <translation>errenkada</translation>
    </message>
    <message>
        <source>fila</source>
        <translation>errenkada</translation>
    </message>
</context>
<context>
    <name>RegistroErrores</name>
    <message>
        <source>Aviso</source>
        <translation>Abisua</translation>
    </message>
    <message>
        <source>No se ha podido anotar en el registro de errores %1: %2</source>
        <translation>Ezin izan da erroreen erregistroan idatzi (%1): %2</translation>
    </message>
</context>
</TS>

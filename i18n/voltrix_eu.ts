<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
<context>
    <name>Actualizacion</name>
    <message>
        <source>El campo %1 (%2) no es un número: &quot;%3&quot;</source>
        <translation>%1. eremua (%2) ez da zenbaki bat: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>tiene %1 campos y una línea &quot;%2&quot; de %3 necesita %4</source>
        <translation>%1 eremu ditu, eta %3 taulako &quot;%2&quot; lerro batek %4 behar ditu</translation>
    </message>
    <message>
        <source>tiene %1 campos y una línea &quot;%2&quot; de %3 lleva %4 (¿una coma dentro de un valor?)</source>
        <translation>%1 eremu ditu, eta %3 taulako &quot;%2&quot; lerro batek %4 ditu (koma bat balio baten barruan?)</translation>
    </message>
    <message>
        <source>el campo %1 (%2) está vacío</source>
        <translation>%1. eremua (%2) hutsik dago</translation>
    </message>
    <message>
        <source>La dirección de actualización</source>
        <translation>Eguneratze-helbidea</translation>
    </message>
    <message>
        <source>Provincias</source>
        <translation>Probintziak</translation>
    </message>
    <message>
        <source>Municipios</source>
        <translation>Udalerriak</translation>
    </message>
    <message>
        <source>Localidades</source>
        <translation>Herriak</translation>
    </message>
    <message>
        <source>Suministradoras</source>
        <translation>Hornitzaileak</translation>
    </message>
    <message>
        <source>Tipos Instalación</source>
        <translation>Instalazio motak</translation>
    </message>
    <message>
        <source>Calles</source>
        <translation>Kaleak</translation>
    </message>
    <message>
        <source>Altas</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Bajas</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Cambios</source>
        <translation>Aldaketa</translation>
    </message>
    <message>
        <source>No se ha podido abrir la conexión con la base de datos: %1</source>
        <translation>Ezin izan da datu-basearekiko konexioa ireki: %1</translation>
    </message>
    <message>
        <source>El fichero %1 no es un fichero de actualización: %2.</source>
        <translation>%1 fitxategia ez da eguneratze-fitxategi bat: %2.</translation>
    </message>
    <message>
        <source>el campo %1 (%2) contiene un carácter nulo</source>
        <translation>%1. eremuak (%2) karaktere nulu bat du</translation>
    </message>
    <message>
        <source>el campo %1 (%2) tiene %3 caracteres y la columna admite %4</source>
        <translation>%1. eremuak (%2) %3 karaktere ditu, eta zutabeak %4 onartzen ditu</translation>
    </message>
    <message>
        <source>No se puede leer el fichero %1: %2.</source>
        <translation>Ezin da %1 fitxategia irakurri: %2.</translation>
    </message>
    <message>
        <source>la línea %1 contiene un carácter nulo</source>
        <translation>%1. lerroak karaktere nulu bat du</translation>
    </message>
    <message>
        <source>la línea %1 no empieza por una fecha</source>
        <translation>%1. lerroa ez da data batekin hasten</translation>
    </message>
    <message>
        <source>no tiene ninguna línea fechada</source>
        <translation>ez du data duen lerrorik</translation>
    </message>
    <message>
        <source> No se ha aplicado nada del fichero y se conserva.</source>
        <translation> Fitxategiaren ezer ez da aplikatu, eta gorde egiten da.</translation>
    </message>
    <message>
        <source>Actualización cancelada: no se ha aplicado nada del fichero %1.</source>
        <translation>Eguneratzea bertan behera utzi da: %1 fitxategiaren ezer ez da aplikatu.</translation>
    </message>
    <message>
        <source>No se puede leer el fichero %1: %2. No se ha aplicado.</source>
        <translation>Ezin da %1 fitxategia irakurri: %2. Ez da aplikatu.</translation>
    </message>
    <message>
        <source>Fichero %1, línea %2: %3.</source>
        <translation>%1 fitxategia, %2. lerroa: %3.</translation>
    </message>
    <message>
        <source>la línea tiene más de %1 caracteres</source>
        <translation>lerroak %1 karaktere baino gehiago ditu</translation>
    </message>
    <message>
        <source>tiene más de %1 campos</source>
        <translation>%1 eremu baino gehiago ditu</translation>
    </message>
    <message>
        <source>tabla desconocida &quot;%1&quot;</source>
        <translation>&quot;%1&quot; taula ezezaguna</translation>
    </message>
    <message>
        <source>acción desconocida &quot;%1&quot;</source>
        <translation>&quot;%1&quot; ekintza ezezaguna</translation>
    </message>
    <message>
        <source>la línea %1</source>
        <translation>lerro honetan, %1</translation>
    </message>
    <message>
        <source>contiene un carácter nulo</source>
        <translation>karaktere nulu bat du</translation>
    </message>
    <message>
        <source>No se puede empezar a aplicar el fichero %1: %2</source>
        <translation>Ezin da %1 fitxategia aplikatzen hasi: %2</translation>
    </message>
    <message>
        <source>Fichero %1: no se ha podido anotar la actualización en la empresa: %2.</source>
        <translation>%1 fitxategia: ezin izan da eguneratzea enpresaren datuetan idatzi: %2.</translation>
    </message>
    <message>
        <source>Fichero %1: no se han podido guardar los cambios: %2.</source>
        <translation>%1 fitxategia: ezin izan dira aldaketak gorde: %2.</translation>
    </message>
    <message>
        <source>No se ha podido aplicar el fichero %1: la actualización se ha detenido en él y ni él ni los siguientes se han aplicado. Se volverá a intentar en la próxima actualización.</source>
        <translation>Ezin izan da %1 fitxategia aplikatu: eguneratzea fitxategi horretan gelditu da, eta ez hura ez hurrengoak ez dira aplikatu. Hurrengo eguneratzean berriro saiatuko da.</translation>
    </message>
    <message>
        <source> El motivo se ha anotado en el registro de errores: %1</source>
        <translation> Arrazoia erroreen erregistroan idatzi da: %1</translation>
    </message>
    <message>
        <source>Fichero %1, líneas %2 a %3: %4.</source>
        <translation>%1 fitxategia, %2. lerrotik %3. lerrora: %4.</translation>
    </message>
</context>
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
    <name>CalculadoraCaida</name>
    <message>
        <source>Complete todos los datos solicitados antes de realizar el cálculo de la caída de tensión.</source>
        <translation>Bete eskatutako datu guztiak tentsio-erorketa kalkulatu aurretik.</translation>
    </message>
    <message>
        <source>Complete la Potencia, la Tensión y el Coseno de Fi antes de continuar.</source>
        <translation>Bete Potentzia, Tentsioa eta Fi-ren kosinua jarraitu aurretik.</translation>
    </message>
    <message>
        <source>El coseno de φ debe ser mayor que 0 y no mayor que 1 (por ejemplo, 0,85).</source>
        <translation>φ-ren kosinuak 0 baino handiagoa eta 1 edo txikiagoa izan behar du (adibidez, 0,85).</translation>
    </message>
    <message>
        <source>La tensión debe ser mayor que 0 V y no mayor que 1000 V, la baja tensión (por ejemplo, 230 o 400).</source>
        <translation>Tentsioak 0 V baino handiagoa eta 1000 V edo txikiagoa izan behar du, behe-tentsioa (adibidez, 230 edo 400).</translation>
    </message>
    <message>
        <source>Los datos introducidos no dan un resultado válido. Revise que los valores sean los de una instalación real.</source>
        <translation>Sartutako datuek ez dute emaitza baliozkorik ematen. Egiaztatu balioak benetako instalazio batenak direla.</translation>
    </message>
    <message>
        <source>Datos no válidos</source>
        <translation>Datu baliogabeak</translation>
    </message>
    <message>
        <source>Faltan datos</source>
        <translation>Datuak falta dira</translation>
    </message>
    <message>
        <source>La sección máxima estándar es de %1 mm².
Con lo datos introducidos la sección necesaria sería de %2 mm²</source>
        <translation>Sekzio estandar handiena %1 mm²-koa da.
Sartutako datuekin beharrezko sekzioa %2 mm²-koa litzateke</translation>
    </message>
</context>
<context>
    <name>CalculoCortocircuito</name>
    <message>
        <source>Fusible gG</source>
        <translation>gG fusiblea</translation>
    </message>
    <message>
        <source>Curva %1</source>
        <translation>%1 kurba</translation>
    </message>
    <message>
        <source>Locales</source>
        <translation>Lokalak</translation>
    </message>
    <message>
        <source>Servicios Comunes</source>
        <translation>Zerbitzu erkideak</translation>
    </message>
    <message>
        <source>Otro</source>
        <translation>Beste bat</translation>
    </message>
    <message>
        <source>Viviendas</source>
        <translation>Etxebizitzak</translation>
    </message>
    <message>
        <source>«%1» no vale para la Icc en la C.G.P. (kA): escriba un número mayor que 0 y no mayor que %2, con coma decimal.</source>
        <translation>«%1» ez da baliozkoa C.G.P.ko Icc-rako (kA): idatzi 0 baino handiagoa eta %2 edo txikiagoa den zenbaki bat, koma hamartarrarekin.</translation>
    </message>
    <message>
        <source>«%1» no vale para el poder de corte (kA): escriba un número mayor que 0 y no mayor que %2, con coma decimal.</source>
        <translation>«%1» ez da baliozkoa etete-ahalmenerako (kA): idatzi 0 baino handiagoa eta %2 edo txikiagoa den zenbaki bat, koma hamartarrarekin.</translation>
    </message>
    <message>
        <source>«%1» no vale para la sensibilidad (mA): escriba un número mayor que 0 y no mayor que %2, con coma decimal.</source>
        <translation>«%1» ez da baliozkoa sentikortasunerako (mA): idatzi 0 baino handiagoa eta %2 edo txikiagoa den zenbaki bat, koma hamartarrarekin.</translation>
    </message>
    <message>
        <source>circuito nº %1 de las Instalaciones</source>
        <translation>Instalazioetako %1. zirkuitua</translation>
    </message>
    <message>
        <source>circuito nº %1 de las Derivaciones Individuales</source>
        <translation>Banakako deribazioetako %1. zirkuitua</translation>
    </message>
    <message>
        <source>circuito nº %1 de las Viviendas Tipo</source>
        <translation>Etxebizitza-motetako %1. zirkuitua</translation>
    </message>
    <message>
        <source>circuito nº %1 de los Servicios Comunes</source>
        <translation>Zerbitzu erkideetako %1. zirkuitua</translation>
    </message>
    <message>
        <source>- %1 Corríjala en la pantalla Protecciones.
</source>
        <translation>- %1 Zuzendu Babesak pantailan.
</translation>
    </message>
    <message>
        <source>- Falta la longitud de la línea general de alimentación (casilla 69).
</source>
        <translation>- Elikadura-linea orokorraren luzera falta da (69. laukia).
</translation>
    </message>
    <message>
        <source>- Falta la longitud de la derivación individual (casilla 69).
</source>
        <translation>- Banakako deribazioaren luzera falta da (69. laukia).
</translation>
    </message>
    <message>
        <source>- Falta la sección de la línea general de alimentación (casilla 59).
</source>
        <translation>- Elikadura-linea orokorraren sekzioa falta da (59. laukia).
</translation>
    </message>
    <message>
        <source>- Falta la sección de la derivación individual (casilla 59).
</source>
        <translation>- Banakako deribazioaren sekzioa falta da (59. laukia).
</translation>
    </message>
    <message>
        <source>- Falta la intensidad de los fusibles de la C.G.P. (casilla 10).
</source>
        <translation>- C.G.P.ko fusibleen intentsitatea falta da (10. laukia).
</translation>
    </message>
    <message>
        <source>- Falta la intensidad admisible de la línea general de alimentación (casilla 65).
</source>
        <translation>- Elikadura-linea orokorraren korronte onargarria falta da (65. laukia).
</translation>
    </message>
    <message>
        <source>- Falta la intensidad admisible de la derivación individual (casilla 65).
</source>
        <translation>- Banakako deribazioaren korronte onargarria falta da (65. laukia).
</translation>
    </message>
    <message>
        <source>- Falta la intensidad de cálculo de la línea general de alimentación (casilla 55): indique la potencia prevista de la instalación.
</source>
        <translation>- Elikadura-linea orokorraren kalkulu-intentsitatea falta da (55. laukia): adierazi instalazioaren aurreikusitako potentzia.
</translation>
    </message>
    <message>
        <source>- Falta la intensidad de cálculo de la derivación individual (casilla 55): indique la potencia prevista de la instalación.
</source>
        <translation>- Banakako deribazioaren kalkulu-intentsitatea falta da (55. laukia): adierazi instalazioaren aurreikusitako potentzia.
</translation>
    </message>
    <message>
        <source>- La intensidad de cálculo de la línea general de alimentación (Ib = %1 A) es mayor que la de los fusibles de la C.G.P. (In = %2 A).
</source>
        <translation>- Elikadura-linea orokorraren kalkulu-intentsitatea (Ib = %1 A) C.G.P.ko fusibleena (In = %2 A) baino handiagoa da.
</translation>
    </message>
    <message>
        <source>- La intensidad de cálculo de la derivación individual (Ib = %1 A) es mayor que la de los fusibles de la C.G.P. (In = %2 A).
</source>
        <translation>- Banakako deribazioaren kalkulu-intentsitatea (Ib = %1 A) C.G.P.ko fusibleena (In = %2 A) baino handiagoa da.
</translation>
    </message>
    <message>
        <source>- Los fusibles de la C.G.P. (In = %1 A) son mayores que 0,9 veces la intensidad admisible de la línea general de alimentación (0,9 · Iz = %2 A).
</source>
        <translation>- C.G.P.ko fusibleak (In = %1 A) elikadura-linea orokorraren korronte onargarriaren 0,9 aldiz baino handiagoak dira (0,9 · Iz = %2 A).
</translation>
    </message>
    <message>
        <source>- Los fusibles de la C.G.P. (In = %1 A) son mayores que 0,9 veces la intensidad admisible de la derivación individual (0,9 · Iz = %2 A).
</source>
        <translation>- C.G.P.ko fusibleak (In = %1 A) banakako deribazioaren korronte onargarriaren 0,9 aldiz baino handiagoak dira (0,9 · Iz = %2 A).
</translation>
    </message>
    <message>
        <source>- Los fusibles de la C.G.P. (In = %1 A) pasan de 400 A: la tabla de fusión en 5 s no los recoge.
</source>
        <translation>- C.G.P.ko fusibleek (In = %1 A) 400 A gainditzen dute: 5 s-ko fusio-taulak ez ditu jasotzen.
</translation>
    </message>
    <message>
        <source>- Los fusibles de la C.G.P. (In = %1 A) no funden en 5 s con la Icc mínima al final de la línea general de alimentación (%2 A &lt; %3 A): la longitud máxima protegida es %4 m y tiene %5 m.
</source>
        <translation>- C.G.P.ko fusibleak (In = %1 A) ez dira 5 s-an urtzen elikadura-linea orokorraren amaierako Icc minimoarekin (%2 A &lt; %3 A): babestutako luzera maximoa %4 m da eta %5 m ditu.
</translation>
    </message>
    <message>
        <source>- Los fusibles de la C.G.P. (In = %1 A) no funden en 5 s con la Icc mínima al final de la derivación individual (%2 A &lt; %3 A): la longitud máxima protegida es %4 m y tiene %5 m.
</source>
        <translation>- C.G.P.ko fusibleak (In = %1 A) ez dira 5 s-an urtzen banakako deribazioaren amaierako Icc minimoarekin (%2 A &lt; %3 A): babestutako luzera maximoa %4 m da eta %5 m ditu.
</translation>
    </message>
    <message>
        <source>- El Interruptor General Automático (In = %1 A) es mayor que la intensidad admisible de la Derivación Individual (Iz = %2 A).
</source>
        <translation>- Etengailu orokor automatikoa (In = %1 A) banakako deribazioaren korronte onargarria (Iz = %2 A) baino handiagoa da.
</translation>
    </message>
    <message>
        <source>- Faltan datos de la derivación individual que lo alimenta (circuito nº %1 de las Derivaciones Individuales).
</source>
        <translation>- Elikatzen duen banakako deribazioaren datuak falta dira (Banakako deribazioetako %1. zirkuitua).
</translation>
    </message>
    <message>
        <source>- Ninguna derivación individual alimenta el cuadro de %1: elija cuál en la pantalla Protecciones.
</source>
        <translation>- Ez dago %1 koadroa elikatzen duen banakako deribaziorik: aukeratu zein den Babesak pantailan.
</translation>
    </message>
    <message>
        <source>- Cuadro de %1: %2 Corríjalo en la casilla %3 de la Memoria Técnica I.
</source>
        <translation>- %1 koadroa: %2 Zuzendu Memoria Tekniko I-eko %3. laukian.
</translation>
    </message>
    <message>
        <source>- Cuadro de %1: %2 Corríjalo en la pantalla Protecciones.
</source>
        <translation>- %1 koadroa: %2 Zuzendu Babesak pantailan.
</translation>
    </message>
    <message>
        <source>- Cuadro de %1: %2 Corríjala en la casilla %3 de la Memoria Técnica I.
</source>
        <translation>- %1 koadroa: %2 Zuzendu Memoria Tekniko I-eko %3. laukian.
</translation>
    </message>
    <message>
        <source>- Cuadro de %1: %2 Corríjala en la pantalla Protecciones.
</source>
        <translation>- %1 koadroa: %2 Zuzendu Babesak pantailan.
</translation>
    </message>
    <message>
        <source>- El poder de corte de los dispositivos del cuadro de %1 (%2 kA) es menor que el mínimo de 4,5 kA.
</source>
        <translation>- %1 koadroko gailuen etete-ahalmena (%2 kA) 4,5 kA-ko minimoa baino txikiagoa da.
</translation>
    </message>
    <message>
        <source>- El poder de corte de los dispositivos del cuadro de %1 (%2 kA) es menor que su Icc máxima (%3 kA).
</source>
        <translation>- %1 koadroko gailuen etete-ahalmena (%2 kA) bere Icc maximoa (%3 kA) baino txikiagoa da.
</translation>
    </message>
    <message>
        <source>- Falta la longitud del %1 (columna Longitud).
</source>
        <translation>- Luzera falta da: %1 (Luzera zutabea).
</translation>
    </message>
    <message>
        <source>- Falta la sección del %1 (columna Sección).
</source>
        <translation>- Sekzioa falta da: %1 (Sekzioa zutabea).
</translation>
    </message>
    <message>
        <source>- Falta la intensidad de la protección del %1 (columna C/C PIA).
</source>
        <translation>- Babesaren intentsitatea falta da: %1 (C/C PIA zutabea).
</translation>
    </message>
    <message>
        <source>- El fusible gG del %1 (In = %2 A) pasa de 400 A: la tabla de fusión en 5 s no lo recoge.
</source>
        <translation>- %1: gG fusibleak (In = %2 A) 400 A gainditzen ditu: 5 s-ko fusio-taulak ez du jasotzen.
</translation>
    </message>
    <message>
        <source>- El fusible gG del %1 (In = %2 A) no funde en 5 s: su Icc mínima (%3 A) es menor que %4 A; la longitud máxima protegida es %5 m y tiene %6 m.
</source>
        <translation>- %1: gG fusiblea (In = %2 A) ez da 5 s-an urtzen: bere Icc minimoa (%3 A) %4 A baino txikiagoa da; babestutako luzera maximoa %5 m da eta %6 m ditu.
</translation>
    </message>
    <message>
        <source>- El %1 no queda protegido contra cortocircuitos: su Icc mínima (%2 A) es menor que %3 · In (%4 A); con el PIA de curva %5 la longitud máxima protegida es %6 m y tiene %7 m.
</source>
        <translation>- %1 ez dago zirkuitulaburren aurka babestuta: bere Icc minimoa (%2 A) %3 · In (%4 A) baino txikiagoa da; %5 kurbako PIArekin babestutako luzera maximoa %6 m da eta %7 m ditu.
</translation>
    </message>
    <message>
        <source>- El fusible gG del %1 (In = %2 A) es mayor que 0,9 veces su intensidad admisible (0,9 · Iz = %3 A).
</source>
        <translation>- %1: gG fusiblea (In = %2 A) bere korronte onargarriaren 0,9 aldiz baino handiagoa da (0,9 · Iz = %3 A).
</translation>
    </message>
    <message>
        <source>- En el %1 la intensidad del PIA (In = %2 A) es mayor que la admisible (Iz = %3 A).
</source>
        <translation>- %1: PIAren intentsitatea (In = %2 A) onargarria (Iz = %3 A) baino handiagoa da.
</translation>
    </message>
    <message>
        <source>- En el %1 la intensidad de cálculo (Ib = %2 A) es mayor que la de su protección (In = %3 A).
</source>
        <translation>- %1: kalkulu-intentsitatea (Ib = %2 A) bere babesarena (In = %3 A) baino handiagoa da.
</translation>
    </message>
    <message>
        <source>- Falta la resistencia de la tierra de protección (Certific.Instalación).
</source>
        <translation>- Babeserako lurrerako konexioaren erresistentzia falta da (Instalazio-ziurtagiria).
</translation>
    </message>
    <message>
        <source>- La resistencia de la tierra (%1 Ω) por la sensibilidad del diferencial menos sensible (%2 mA) da %3 V, más de los %4 V admisibles: la resistencia no puede pasar de %5 Ω.
</source>
        <translation>- Lurrerako erresistentzia (%1 Ω) bider diferentzial ez-sentikorrenaren sentikortasuna (%2 mA) %3 V da, onargarriak diren %4 V baino gehiago: erresistentziak ezin du %5 Ω gainditu.
</translation>
    </message>
    <message>
        <source>Los cálculos de cortocircuito y protecciones señalan:

</source>
        <translation>Zirkuitulaburreko eta babeseko kalkuluek hau adierazten dute:

</translation>
    </message>
    <message>
        <source>No se pudo leer la memoria de la instalación %1.</source>
        <translation>Ezin izan da %1 instalazioaren memoria irakurri.</translation>
    </message>
    <message>
        <source>No se pudo leer el cuadro de circuitos.</source>
        <translation>Ezin izan da zirkuituen koadroa irakurri.</translation>
    </message>
    <message>
        <source>Revisar Cortocircuitos y Protecciones</source>
        <translation>Berrikusi zirkuitulaburrak eta babesak</translation>
    </message>
</context>
<context>
    <name>ComandosActualizacion</name>
    <message>
        <source>No se puede crear la carpeta %1</source>
        <translation>Ezin da %1 karpeta sortu</translation>
    </message>
    <message>
        <source>Actualización Web</source>
        <translation>Web bidezko eguneratzea</translation>
    </message>
    <message>
        <source>Debe establecer la conexión con Internet antes de hacer la Actualización de datos.</source>
        <translation>Interneteko konexioa ezarri behar duzu datuak eguneratu aurretik.</translation>
    </message>
    <message>
        <source>Sin Conexión Internet</source>
        <translation>Interneteko konexiorik gabe</translation>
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
    <name>Comprobaciones</name>
    <message>
        <source>- La caída de tensión de la Línea General de Alimentación no se puede leer: &quot;%1&quot;.
</source>
        <translation>- Elikadura-linea orokorraren tentsio-erorketa ezin da irakurri: &quot;%1&quot;.
</translation>
    </message>
    <message>
        <source>- La caída de tensión de la Línea General de Alimentación no puede ser mayor de 1.
</source>
        <translation>- Elikadura-linea orokorraren tentsio-erorketa ezin da 1 baino handiagoa izan.
</translation>
    </message>
    <message>
        <source>- La caída de tensión en el circuito nº %1 de las Instalaciones no se puede leer: &quot;%2&quot;.
</source>
        <translation>- Instalazioetako %1. zirkuitua — tentsio-erorketa ezin da irakurri: &quot;%2&quot;.
</translation>
    </message>
    <message>
        <source>- La caída de tensión en el circuito nº %1 de las Instalaciones no puede ser mayor de %2.
</source>
        <translation>- Instalazioetako %1. zirkuitua — tentsio-erorketa ezin da %2 baino handiagoa izan.
</translation>
    </message>
    <message>
        <source>- La caída de tensión en el circuito nº %1 de los Servicios Comunes no se puede leer: &quot;%2&quot;.
</source>
        <translation>- Zerbitzu erkideetako %1. zirkuitua — tentsio-erorketa ezin da irakurri: &quot;%2&quot;.
</translation>
    </message>
    <message>
        <source>- La caída de tensión en el circuito nº %1 de los Servicios Comunes no puede ser mayor de %2.
</source>
        <translation>- Zerbitzu erkideetako %1. zirkuitua — tentsio-erorketa ezin da %2 baino handiagoa izan.
</translation>
    </message>
    <message>
        <source>- La caída de tensión en el circuito nº %1 de las Viviendas Tipo no se puede leer: &quot;%2&quot;.
</source>
        <translation>- Etxebizitza-motetako %1. zirkuitua — tentsio-erorketa ezin da irakurri: &quot;%2&quot;.
</translation>
    </message>
    <message>
        <source>- La caída de tensión en el circuito nº %1 de las Viviendas Tipo no puede ser mayor de %2.
</source>
        <translation>- Etxebizitza-motetako %1. zirkuitua — tentsio-erorketa ezin da %2 baino handiagoa izan.
</translation>
    </message>
    <message>
        <source>- La caída de tensión en el circuito nº %1 de las Derivaciones Individuales no se puede leer: &quot;%2&quot;.
</source>
        <translation>- Banakako deribazioetako %1. zirkuitua — tentsio-erorketa ezin da irakurri: &quot;%2&quot;.
</translation>
    </message>
    <message>
        <source>- La caída de tensión en el circuito nº %1 de las Derivaciones Individuales no puede ser mayor de %2.
</source>
        <translation>- Banakako deribazioetako %1. zirkuitua — tentsio-erorketa ezin da %2 baino handiagoa izan.
</translation>
    </message>
    <message>
        <source>- La suma de las caídas de tensión del circuito nº %1 de las Derivaciones Individuales más la LGD no puede ser mayor de 1,5.
</source>
        <translation>- Banakako deribazioetako %1. zirkuitua — bere tentsio-erorketa gehi LGDrena ezin da 1,5 baino handiagoa izan.
</translation>
    </message>
    <message>
        <source>Errores en Caída de Tensión</source>
        <translation>Tentsio-erorketako erroreak</translation>
    </message>
    <message>
        <source>- Línea General de Acometida.
</source>
        <translation>- Hartune-linea orokorra.
</translation>
    </message>
    <message>
        <source>- Línea General de Alimentación.
</source>
        <translation>- Elikadura-linea orokorra.
</translation>
    </message>
    <message>
        <source>- Circuito nº %1 de las Instalaciones.
</source>
        <translation>- Instalazioetako %1. zirkuitua.
</translation>
    </message>
    <message>
        <source>- Circuito nº %1 de los Servicios Comunes.
</source>
        <translation>- Zerbitzu erkideetako %1. zirkuitua.
</translation>
    </message>
    <message>
        <source>- Circuito nº %1 de las Viviendas.
</source>
        <translation>- Etxebizitzetako %1. zirkuitua.
</translation>
    </message>
    <message>
        <source>- Circuito nº %1 de las Derivaciones.
</source>
        <translation>- Deribazioetako %1. zirkuitua.
</translation>
    </message>
    <message>
        <source>El valor de la Intensidad Máxima Admisible no es mayor que el PIA en los siguientes circuitos:

</source>
        <translation>Korronte onargarri maximoaren balioa ez da PIA baino handiagoa zirkuitu hauetan:

</translation>
    </message>
    <message>
        <source>Errores en valores de Intensidad Máxima Admisible</source>
        <translation>Korronte onargarri maximoaren balioetako erroreak</translation>
    </message>
    <message>
        <source>No se pudo leer el cuadro de circuitos.</source>
        <translation>Ezin izan da zirkuituen koadroa irakurri.</translation>
    </message>
</context>
<context>
    <name>ComprobarDatos</name>
    <message>
        <source>- Debe introducir información en %1 del Circuito %2 de Instalaciones Industriales.</source>
        <translation>- Instalazio industrialen %2. zirkuituko %1 zutabean informazioa sartu behar duzu.</translation>
    </message>
    <message>
        <source>- Debe introducir información en %1 del Circuito %2 de Derivaciones Individuales.</source>
        <translation>- Banakako deribazioen %2. zirkuituko %1 zutabean informazioa sartu behar duzu.</translation>
    </message>
    <message>
        <source>- Debe introducir información en %1 del Circuito %2 de Viviendas Tipo.</source>
        <translation>- Etxebizitza tipoen %2. zirkuituko %1 zutabean informazioa sartu behar duzu.</translation>
    </message>
    <message>
        <source>- Debe introducir información en %1 del Circuito %2 de Servicios Comunes.</source>
        <translation>- Zerbitzu komunen %2. zirkuituko %1 zutabean informazioa sartu behar duzu.</translation>
    </message>
    <message>
        <source>Circuitos|I |Mon/Tri|Potenc. |Tensión |Intensid.|NºCond. |Sección | Aislamiento |&lt;Tipo inst. |I.M.A. |C/C PIA |Longitud |C. Tensión</source>
        <translation>Zirkuituak|I |Mon/Tri|Potentz. |Tentsioa |Intentsit.|Eroale kop. |Sekzioa | Isolam. |&lt;Instal. mota |I.M.A. |C/C PIA |Luzera |T. erorketa</translation>
    </message>
    <message>
        <source>Circuitos|Alumb./Fuer. |Mon/Tri|Potenc. |Tensión |Intensid.|NºCond. |Sección | Aislamiento |&lt;Tipo inst. |I.M.A. |C/C PIA |Longitud |C. Tensión</source>
        <translation>Zirkuituak|Argit./Indar. |Mon/Tri|Potentz. |Tentsioa |Intentsit.|Eroale kop. |Sekzioa | Isolam. |&lt;Instal. mota |I.M.A. |C/C PIA |Luzera |T. erorketa</translation>
    </message>
    <message>
        <source>Errores en entrada de datos</source>
        <translation>Datu-sarrerako erroreak</translation>
    </message>
    <message>
        <source>- Si introduce una Descripción en Instalaciones comprendidas para edificios completos debe seleccionar una Tensión.</source>
        <translation>- Eraikin osoetako instalazioetan deskribapen bat sartzen baduzu, tentsio bat hautatu behar duzu.</translation>
    </message>
    <message>
        <source>- Si introduce una Descripción en Instalaciones comprendidas para edificios completos debe seleccionar un Tipo de Uso.</source>
        <translation>- Eraikin osoetako instalazioetan deskribapen bat sartzen baduzu, erabilera mota bat hautatu behar duzu.</translation>
    </message>
    <message>
        <source>- Seleccione el Territorio o Provincia del Titular de la Instalación</source>
        <translation>- Hautatu instalazioaren titularraren lurraldea edo probintzia</translation>
    </message>
    <message>
        <source>- Seleccione el Municipio del Titular de la Instalación</source>
        <translation>- Hautatu instalazioaren titularraren udalerria</translation>
    </message>
    <message>
        <source>- Seleccione la Localidad del Titular de la Instalación</source>
        <translation>- Hautatu instalazioaren titularraren herria</translation>
    </message>
    <message>
        <source>- Debe introducir el Código Postal del Titular de la Instalación</source>
        <translation>- Instalazioaren titularraren posta-kodea sartu behar duzu</translation>
    </message>
    <message>
        <source>- Debe introducir el Teléfono del Titular de la Instalación</source>
        <translation>- Instalazioaren titularraren telefonoa sartu behar duzu</translation>
    </message>
    <message>
        <source>- Seleccione el Territorio o Provincia de la Instalación</source>
        <translation>- Hautatu instalazioaren lurraldea edo probintzia</translation>
    </message>
    <message>
        <source>- Seleccione el Municipio de la Instalación</source>
        <translation>- Hautatu instalazioaren udalerria</translation>
    </message>
    <message>
        <source>- Seleccione la Localidad de la Instalación</source>
        <translation>- Hautatu instalazioaren herria</translation>
    </message>
    <message>
        <source>- Debe introducir el Código Postal de la Instalación</source>
        <translation>- Instalazioaren posta-kodea sartu behar duzu</translation>
    </message>
    <message>
        <source>- La tensión debe tener 3 dígitos.</source>
        <translation>- Tentsioak 3 digitu izan behar ditu.</translation>
    </message>
    <message>
        <source>- Lo máximo que puede introducir son cinco dígitos y una coma en la Potencia de la Descripción de la Instalación </source>
        <translation>- Instalazioaren deskribapeneko potentzian gehienez bost digitu eta koma bat sar ditzakezu </translation>
    </message>
    <message>
        <source>- La Potencia de la Descripción de la Instalación debe ser inferior a 99999.</source>
        <translation>- Instalazioaren deskribapeneko potentziak 99999 baino txikiagoa izan behar du.</translation>
    </message>
    <message>
        <source>- Debe seleccionar una Empresa Suministradora de la lista.</source>
        <translation>- Enpresa hornitzaile bat hautatu behar duzu zerrendan.</translation>
    </message>
    <message>
        <source>- Si introduce Nombre de Representante, es obligatorio su NIF.</source>
        <translation>- Ordezkariaren izena sartzen baduzu, haren IFZ derrigorrezkoa da.</translation>
    </message>
    <message>
        <source>- Si selecciona un Grado de Electrificación, debe completar el Número de Viviendas, la Superficie y la Potencia Máxima.</source>
        <translation>- Elektrifikazio-maila bat hautatzen baduzu, etxebizitza kopurua, azalera eta potentzia maximoa bete behar dituzu.</translation>
    </message>
    <message>
        <source>- Debe introducir el uso de la instalación, en el recuadro a la derecha de la lista de usos.</source>
        <translation>- Instalazioaren erabilera sartu behar duzu, erabileren zerrendaren eskuineko laukian.</translation>
    </message>
    <message>
        <source>Para que la teletramitación con la Web del Departamento de Industria sea correcta, se han de cumplimentar los siguientes datos incorrectos:</source>
        <translation>Industria Sailaren webgunearekiko teletramitazioa zuzena izan dadin, datu oker hauek bete behar dira:</translation>
    </message>
    <message>
        <source>Al menos se necesita la siguiente información para Guardar una Instalación:<byte value="xd"/>
<byte value="xd"/>
 - Titular de la Instalación<byte value="xd"/>
 - Localidad de la Instalación<byte value="xd"/>
 - Emplazamiento<byte value="xd"/>
 - Potencia prevista</source>
        <translation>Instalazio bat gordetzeko, gutxienez informazio hau behar da:<byte value="xd"/>
<byte value="xd"/>
 - Instalazioaren titularra<byte value="xd"/>
 - Instalazioaren herria<byte value="xd"/>
 - Kokalekua<byte value="xd"/>
 - Aurreikusitako potentzia</translation>
    </message>
</context>
<context>
    <name>ComprobarXML</name>
    <message>
        <source>- El NIF/CIF del Titular de la Instalación (%1) tiene menos de 9 caracteres.</source>
        <translation>- Instalazioaren titularraren IFZ/IFKak (%1) 9 karaktere baino gutxiago ditu.</translation>
    </message>
    <message>
        <source>- El NIF/CIF del Titular de la Instalación (%1) tiene un formato incorrecto: un NIF son 8 cifras y una letra; un CIF, una letra, 7 cifras y un carácter de control.</source>
        <translation>- Instalazioaren titularraren IFZ/IFKak (%1) formatu okerra du: IFZ bat 8 zifra eta letra bat da; IFK bat, letra bat, 7 zifra eta kontrol-karaktere bat.</translation>
    </message>
    <message>
        <source>No se ha creado el fichero para su tramitación porque: <byte value="xd"/>
<byte value="xd"/>
   - Ha seleccionado en algún Circuito el tipo D, E ó F y no ha escrito su descripción.<byte value="xd"/>
<byte value="xd"/>
Revise los datos</source>
        <translation>Ez da tramitaziorako fitxategia sortu, arrazoi honengatik: <byte value="xd"/>
<byte value="xd"/>
   - Zirkuituren batean D, E edo F mota hautatu duzu eta ez duzu haren deskribapena idatzi.<byte value="xd"/>
<byte value="xd"/>
Berrikusi datuak</translation>
    </message>
    <message>
        <source>- Para poder Tramitar un Dorvan BT debe tener Memoria Técnica</source>
        <translation>- Dorvan BT bat tramitatu ahal izateko, memoria teknikoa izan behar du</translation>
    </message>
    <message>
        <source>- La Demanda Máxima de Oficinas (Memoria Técnica II) no puede ser superior a 99999 para poder tramitar telemáticamente este Dorvan</source>
        <translation>- Bulegoen eskari maximoa (Memoria teknikoa II) ezin da 99999 baino handiagoa izan Dorvan hau telematikoki tramitatu ahal izateko</translation>
    </message>
    <message>
        <source>- La Demanda Máxima de Establecimientos Industriales (Memoria Técnica II) no puede ser superior a 99999 para poder tramitar telemáticamente este Dorvan</source>
        <translation>- Industria-establezimenduen eskari maximoa (Memoria teknikoa II) ezin da 99999 baino handiagoa izan Dorvan hau telematikoki tramitatu ahal izateko</translation>
    </message>
    <message>
        <source>- Para poder realizar la tramitación telemática es OBLIGATORIO que se haya asignado un Instalador AUTORIZADO a esta Instalación eléctrica.</source>
        <translation>- Tramitazio telematikoa egin ahal izateko, NAHITAEZKOA da instalazio elektriko honi instalatzaile BAIMENDU bat esleitu izana.</translation>
    </message>
    <message>
        <source>- Para poder realizar la tramitación telemática es OBLIGATORIO que el Instalador Autorizado tenga NIF.</source>
        <translation>- Tramitazio telematikoa egin ahal izateko, NAHITAEZKOA da instalatzaile baimenduak IFZa izatea.</translation>
    </message>
    <message>
        <source>- Debe rellenar la Provincia del Titular de la Instalación.</source>
        <translation>- Instalazioaren titularraren probintzia bete behar duzu.</translation>
    </message>
    <message>
        <source>- Debe seleccionar un Motivo de la Memoria.</source>
        <translation>- Memoriaren arrazoi bat hautatu behar duzu.</translation>
    </message>
    <message>
        <source>- Debe incluir el NIF/CIF del Titular de la Instalación.</source>
        <translation>- Instalazioaren titularraren IFZ/IFKa sartu behar duzu.</translation>
    </message>
    <message>
        <source>- Debe seleccionar un Tipo de Linea General de Alimentación.</source>
        <translation>- Elikadura-linea orokorraren mota bat hautatu behar duzu.</translation>
    </message>
    <message>
        <source>- Debe seleccionar un Material de la Línea General de Alimentación.</source>
        <translation>- Elikadura-linea orokorraren material bat hautatu behar duzu.</translation>
    </message>
    <message>
        <source>- Solo se pueden hacer tramitaciones telemáticas de instalaciones nuevas. (Memoria Técnica I.- Memoria por)</source>
        <translation>- Instalazio berriak soilik tramita daitezke telematikoki. (Memoria teknikoa I.- Memoriaren arrazoia)</translation>
    </message>
    <message>
        <source>- Debe seleccionar el Tipo de Circuito de la Acometida General.</source>
        <translation>- Hartune orokorraren zirkuitu mota hautatu behar duzu.</translation>
    </message>
    <message>
        <source>- Debe introducir la Intensidad Máxima Admisible de la Acometida General.</source>
        <translation>- Hartune orokorraren korronte onargarri maximoa sartu behar duzu.</translation>
    </message>
    <message>
        <source>- Debe introducir los datos correspondientes a la Línea General de Alimentación. (Memoria Técnica III)</source>
        <translation>- Elikadura-linea orokorrari dagozkion datuak sartu behar dituzu. (Memoria teknikoa III)</translation>
    </message>
    <message>
        <source>- Debe seleccionar el Tipo de Circuito de la Línea General de Alimentación.(Memoria Técnica III)</source>
        <translation>- Elikadura-linea orokorraren zirkuitu mota hautatu behar duzu.(Memoria teknikoa III)</translation>
    </message>
    <message>
        <source>- Debe introducir la Intensidad Máxima Admisible de la Línea General de Alimentación.(Memoria Técnica III)</source>
        <translation>- Elikadura-linea orokorraren korronte onargarri maximoa sartu behar duzu.(Memoria teknikoa III)</translation>
    </message>
    <message>
        <source>- Debe cumplimentar al menos los datos de un Circuito. (Memoria Técnica III)</source>
        <translation>- Gutxienez zirkuitu baten datuak bete behar dituzu. (Memoria teknikoa III)</translation>
    </message>
    <message>
        <source>- El NIF del Instalador Autorizado debe tener 8 dígitos y la letra; corríjalo en Instaladores (NIF sin letra).</source>
        <translation>- Instalatzaile baimenduaren IFZak 8 digitu eta letra izan behar ditu; zuzendu Instalatzaileak atalean (IFZ, letrarik gabe).</translation>
    </message>
    <message>
        <source>- Seleccione la Letra del tipo de instalación de la lista (una letra mayúscula).</source>
        <translation>- Hautatu instalazio motaren letra zerrendan (letra larri bat).</translation>
    </message>
    <message>
        <source>- La Potencia Prevista (W) debe ser un número: solo dígitos y, si tiene decimales, una coma (por ejemplo 5750).</source>
        <translation>- Aurreikusitako potentzia (W) zenbaki bat izan behar da: digituak soilik eta, hamartarrak baditu, koma bat (adibidez 5750).</translation>
    </message>
    <message>
        <source>- El Suministro Complementario (W) debe ser un número: solo dígitos y, si tiene decimales, una coma (por ejemplo 2300).</source>
        <translation>- Hornidura osagarria (W) zenbaki bat izan behar da: digituak soilik eta, hamartarrak baditu, koma bat (adibidez 2300).</translation>
    </message>
    <message>
        <source>- Seleccione el Punto de conexión de la Acometida de la lista: CTR, RBT u O (OTRO). (Memoria Técnica I)</source>
        <translation>- Hautatu hartunearen konexio-puntua zerrendan: CTR, RBT edo O (BESTE BAT). (Memoria teknikoa I)</translation>
    </message>
    <message>
        <source>- Seleccione el Tipo de la Acometida de la lista: AÉREA, SUBTERRÁNEA, INTERIOR u OTRO. (Memoria Técnica I)</source>
        <translation>- Hautatu hartunearen mota zerrendan: AIREKOA, LURPEKOA, BARRUKOA edo BESTE BAT. (Memoria teknikoa I)</translation>
    </message>
    <message>
        <source>- Seleccione el Tipo de la Línea General de Alimentación de la lista: AÉREA, SUBTERRÁNEA, INTERIOR u OTRO. (Memoria Técnica I)</source>
        <translation>- Hautatu elikadura-linea orokorraren mota zerrendan: AIREKOA, LURPEKOA, BARRUKOA edo BESTE BAT. (Memoria teknikoa I)</translation>
    </message>
    <message>
        <source>- Seleccione el Tipo de la Puesta a Tierra de la lista: PI, PL, MA u O (OTRO). (Memoria Técnica I)</source>
        <translation>- Hautatu lurrerako konexioaren mota zerrendan: PI, PL, MA edo O (BESTE BAT). (Memoria teknikoa I)</translation>
    </message>
    <message>
        <source>- La Potencia (W) de la carga «%1» debe ser un número: solo dígitos y, si tiene decimales, una coma. (Memoria Técnica II)</source>
        <translation>- «%1» kargaren potentzia (W) zenbaki bat izan behar da: digituak soilik eta, hamartarrak baditu, koma bat. (Memoria teknikoa II)</translation>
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
    <message>
        <source>No se puede conectar</source>
        <translation>Ezin da konektatu</translation>
    </message>
    <message>
        <source>La conexión con el servidor no está abierta.</source>
        <translation>Zerbitzariarekiko konexioa ez dago irekita.</translation>
    </message>
</context>
<context>
    <name>CuadroCircuitos</name>
    <message>
        <source>Circuitos</source>
        <translation>Zirkuituak</translation>
    </message>
    <message>
        <source>Alumb./Fuer. </source>
        <translation>Argi./Ind. </translation>
    </message>
    <message>
        <source>Mon/Tri</source>
        <translation>Mono/Tri</translation>
    </message>
    <message>
        <source>Potenc. </source>
        <translation>Potentz. </translation>
    </message>
    <message>
        <source>Tensión </source>
        <translation>Tentsioa </translation>
    </message>
    <message>
        <source>Intensid.</source>
        <translation>Intentsit.</translation>
    </message>
    <message>
        <source>NºCond. </source>
        <translation>Eroale kop. </translation>
    </message>
    <message>
        <source>Sección </source>
        <translation>Sekzioa </translation>
    </message>
    <message>
        <source> Aislamiento </source>
        <translation> Isolam. </translation>
    </message>
    <message>
        <source>Tipo inst. </source>
        <translation>Inst. mota </translation>
    </message>
    <message>
        <source>I.M.A. </source>
        <translation>I.M.A. </translation>
    </message>
    <message>
        <source>C/C PIA </source>
        <translation>C/C PIA </translation>
    </message>
    <message>
        <source>Longitud </source>
        <translation>Luzera </translation>
    </message>
    <message>
        <source>C. Tensión</source>
        <translation>T. erorketa</translation>
    </message>
    <message>
        <source>Instalaciones</source>
        <translation>Instalazioak</translation>
    </message>
    <message>
        <source>Derivaciones Individuales</source>
        <translation>Banakako deribazioak</translation>
    </message>
    <message>
        <source>Viviendas Tipo</source>
        <translation>Etxebizitza-motak</translation>
    </message>
    <message>
        <source>Servicios Comunes</source>
        <translation>Zerbitzu erkideak</translation>
    </message>
    <message>
        <source>La fórmula de los conductores &quot;%1&quot; tiene %2 caracteres y la casilla admite %3: no se ha añadido el resto.</source>
        <translation>Eroaleen &quot;%1&quot; formulak %2 karaktere ditu eta laukiak %3 onartzen ditu: gainerakoa ez da gehitu.</translation>
    </message>
    <message>
        <source>
Escriba la sección de fase en la columna Sección y aquí la forma corta &quot;%1&quot;.</source>
        <translation>
Idatzi fase-sekzioa Sekzioa zutabean eta hemen forma laburra: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>
Escriba una forma de %1 caracteres como mucho.</source>
        <translation>
Idatzi gehienez %1 karaktereko forma bat.</translation>
    </message>
    <message>
        <source>Fórmula de conductores demasiado larga</source>
        <translation>Eroaleen formula luzeegia</translation>
    </message>
    <message>
        <source>Límite sobrepasado</source>
        <translation>Muga gaindituta</translation>
    </message>
    <message>
        <source>Solo se pueden añadir hasta tres páginas por instalación. Ya ha seleccionado 18 circuitos.</source>
        <translation>Instalazio bakoitzeko hiru orri gehitu daitezke gehienez. Dagoeneko 18 zirkuitu hautatu dituzu.</translation>
    </message>
</context>
<context>
    <name>DatosTramitacion</name>
    <message>
        <source>No se pueden leer los datos de la instalación: %1</source>
        <translation>Ezin dira instalazioaren datuak irakurri: %1</translation>
    </message>
    <message>
        <source>No existe la instalación %1.</source>
        <translation>Ez dago %1 instalaziorik.</translation>
    </message>
</context>
<context>
    <name>DescargaActualizacion</name>
    <message>
        <source>el servidor no ha respondido en %1 segundos</source>
        <translation>zerbitzariak ez du erantzun %1 segundotan</translation>
    </message>
    <message>
        <source>la descarga ha superado el tiempo máximo de %1 segundos</source>
        <translation>deskargak %1 segundoko gehieneko denbora gainditu du</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta %1</source>
        <translation>Ezin da %1 karpeta sortu</translation>
    </message>
    <message>
        <source>Descarga cancelada</source>
        <translation>Deskarga bertan behera utzi da</translation>
    </message>
    <message>
        <source>No se puede escribir el fichero %1: %2</source>
        <translation>Ezin da %1 fitxategia idatzi: %2</translation>
    </message>
    <message>
        <source>No se ha podido descargar %1: %2</source>
        <translation>Ezin izan da %1 deskargatu: %2</translation>
    </message>
    <message>
        <source>%1 (descargado de %2). La descarga se ha detenido.</source>
        <translation>%1 (%2 helbidetik deskargatua). Deskarga gelditu egin da.</translation>
    </message>
    <message>
        <source>no ha llegado ningún dato en %1 segundos</source>
        <translation>ez da daturik iritsi %1 segundotan</translation>
    </message>
    <message>
        <source>el servidor redirige a otra dirección (%1)</source>
        <translation>zerbitzariak beste helbide batera birbideratzen du (%1)</translation>
    </message>
    <message>
        <source>el servidor respondió %1 %2</source>
        <translation>zerbitzariaren erantzuna: %1 %2</translation>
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
    <name>Dimensionado</name>
    <message>
        <source>falta la potencia (columna Potencia)</source>
        <translation>potentzia falta da (Potentzia zutabea)</translation>
    </message>
    <message>
        <source>falta la tensión (columna Tensión)</source>
        <translation>tentsioa falta da (Tentsioa zutabea)</translation>
    </message>
    <message>
        <source>falta la longitud (columna Longitud)</source>
        <translation>luzera falta da (Luzera zutabea)</translation>
    </message>
    <message>
        <source>la intensidad de cálculo es 0: revise el tipo y los cos φ</source>
        <translation>kalkulu-intentsitatea 0 da: berrikusi mota eta cos φ-ak</translation>
    </message>
    <message>
        <source>la intensidad de cálculo (Ib = %1 A) pasa de 400 A, el mayor calibre normalizado</source>
        <translation>kalkulu-intentsitateak (Ib = %1 A) 400 A gainditzen ditu, kalibre normalizatu handiena</translation>
    </message>
    <message>
        <source>ninguna sección hasta 240 mm² admite %1 A en su método de instalación y aislamiento</source>
        <translation>240 mm² arteko sekzio batek ere ez du %1 A onartzen bere instalazio-metodoan eta isolamenduarekin</translation>
    </message>
    <message>
        <source>con %1 % de caída admisible la longitud máxima es %2 m</source>
        <translation>%1 %-ko erorketa onargarriarekin luzera maximoa %2 m da</translation>
    </message>
    <message>
        <source>el fusible gG de %1 A no tiene corriente de fusión en 5 s</source>
        <translation>%1 A-ko gG fusibleak ez du 5 s-ko fusio-korronterik</translation>
    </message>
    <message>
        <source>con %1 de %2 A la longitud máxima protegida con 240 mm² es %3 m y tiene %4 m</source>
        <translation>%2 A-ko %1 erabiliz, 240 mm²-rekin babestutako luzera maximoa %3 m da eta %4 m ditu</translation>
    </message>
    <message>
        <source>su método de instalación y aislamiento no llegan a %1 mm² en la tabla de intensidades admisibles</source>
        <translation>bere instalazio-metodoa eta isolamendua ez dira %1 mm²-ra iristen korronte onargarrien taulan</translation>
    </message>
    <message>
        <source>- El PIA del %1 pasa de su intensidad admisible.
</source>
        <translation>- %1: PIAk bere korronte onargarria gainditzen du.
</translation>
    </message>
    <message>
        <source>Circuito de vivienda</source>
        <translation>Etxebizitza-zirkuitua</translation>
    </message>
    <message>
        <source>Sección mínima</source>
        <translation>Sekzio minimoa</translation>
    </message>
    <message>
        <source>Calentamiento</source>
        <translation>Berotzea</translation>
    </message>
    <message>
        <source>Caída de tensión</source>
        <translation>Tentsio-erorketa</translation>
    </message>
    <message>
        <source>Cortocircuito</source>
        <translation>Zirkuitulaburra</translation>
    </message>
    <message>
        <source>Fija</source>
        <translation>Finkoa</translation>
    </message>
    <message>
        <source>no se puede calcular la Icc mínima del cuadro</source>
        <translation>ezin da koadroaren Icc minimoa kalkulatu</translation>
    </message>
    <message>
        <source>No se ha podido guardar el dimensionado.</source>
        <translation>Ezin izan da dimentsionamendua gorde.</translation>
    </message>
    <message>
        <source>falta la potencia prevista de la instalación</source>
        <translation>instalazioaren aurreikusitako potentzia falta da</translation>
    </message>
    <message>
        <source>falta la tensión de la instalación</source>
        <translation>instalazioaren tentsioa falta da</translation>
    </message>
    <message>
        <source>falta el cos φ de %1 (casilla 78)</source>
        <translation>%1: cos φ falta da (78. laukia)</translation>
    </message>
    <message>
        <source>falta la longitud (casilla 69)</source>
        <translation>luzera falta da (69. laukia)</translation>
    </message>
    <message>
        <source>la intensidad de cálculo es 0: revise la potencia prevista y el cos φ</source>
        <translation>kalkulu-intentsitatea 0 da: berrikusi aurreikusitako potentzia eta cos φ</translation>
    </message>
    <message>
        <source>con fusibles gG de %1 A la longitud máxima protegida con 240 mm² es %2 m y tiene %3 m</source>
        <translation>%1 A-ko gG fusibleekin, 240 mm²-rekin babestutako luzera maximoa %2 m da eta %3 m ditu</translation>
    </message>
    <message>
        <source>- Los fusibles de la línea general pasan de su intensidad admisible.
</source>
        <translation>- Linea orokorraren fusibleek beren korronte onargarria gainditzen dute.
</translation>
    </message>
    <message>
        <source>Línea general de alimentación</source>
        <translation>Elikadura-linea orokorra</translation>
    </message>
    <message>
        <source>Derivación individual</source>
        <translation>Banakako deribazioa</translation>
    </message>
    <message>
        <source>La base de los fusibles de la C.G.P. (casilla 9) es de %1 A y no admite el cartucho de %2 A propuesto: ponga una base de %2 A como mínimo.</source>
        <translation>C.G.P.ko fusibleen oinarria (9. laukia) %1 A-koa da eta ez du proposatutako %2 A-ko kartutxoa onartzen: jarri gutxienez %2 A-ko oinarria.</translation>
    </message>
    <message>
        <source>la línea general de alimentación</source>
        <translation>elikadura-linea orokorra</translation>
    </message>
    <message>
        <source>la derivación individual</source>
        <translation>banakako deribazioa</translation>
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
    <name>DocumentoXML</name>
    <message>
        <source>El dato «%1» contiene un carácter que no se puede enviar (código U+%2). Corríjalo en la Instalación.</source>
        <translation>«%1» datuak bidali ezin den karaktere bat du (U+%2 kodea). Zuzendu instalazioan.</translation>
    </message>
    <message>
        <source>No se ha podido componer el documento XML de tramitación en memoria (falta de memoria o error de la biblioteca XML). Cierre otros programas y vuelva a intentarlo.</source>
        <translation>Ezin izan da tramitazioko XML dokumentua memorian osatu (memoria falta edo XML liburutegiaren errorea). Itxi beste programa batzuk eta saiatu berriro.</translation>
    </message>
</context>
<context>
    <name>Documentos</name>
    <message>
        <source>Memoria Técnica de Diseño</source>
        <translation>Diseinuko memoria teknikoa</translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation>Proiektua</translation>
    </message>
    <message>
        <source>Certificado de Instalación (Dorvan)</source>
        <translation>Instalazio-ziurtagiria (Dorvan)</translation>
    </message>
    <message>
        <source>OCA</source>
        <translation>OCA</translation>
    </message>
    <message>
        <source>Compruebe si tiene que presentar OCA</source>
        <translation>Egiaztatu OCA aurkeztu behar duzun</translation>
    </message>
    <message>
        <source>Los documentos que tiene que presentar para la instalación seleccionada [%1] son los siguientes:</source>
        <translation>Hautatutako instalaziorako [%1] aurkeztu behar dituzun dokumentuak hauek dira:</translation>
    </message>
    <message>
        <source>Usted ha indicado que quiere realizar la Memoria Técnica de Diseño.</source>
        <translation>Diseinuko memoria teknikoa egin nahi duzula adierazi duzu.</translation>
    </message>
    <message>
        <source>La potencia prevista de %1 W supera los %2 kW hasta los que una instalación de tipo %3 se presenta con Memoria Técnica de Diseño: ahora necesita %4.</source>
        <translation>Aurreikusitako %1 W-ko potentziak gainditu egiten ditu %3 motako instalazio bat diseinuko memoria teknikoarekin aurkezteko mugako %2 kW-ak: orain %4 behar du.</translation>
    </message>
    <message>
        <source>Una instalación de tipo %1 necesita %2.</source>
        <translation>%1 motako instalazio batek %2 behar du.</translation>
    </message>
    <message>
        <source>Las pestañas de la Memoria Técnica se han ocultado; sus datos se conservan.</source>
        <translation>Memoria teknikoaren fitxak ezkutatu dira; haien datuak gordeta daude.</translation>
    </message>
    <message>
        <source>¿Desea deshacer el cambio y volver a la potencia anterior (%1 W)?</source>
        <translation>Aldaketa desegin eta aurreko potentziara (%1 W) itzuli nahi duzu?</translation>
    </message>
    <message>
        <source>Documentación preceptiva</source>
        <translation>Nahitaezko dokumentazioa</translation>
    </message>
    <message>
        <source>No se ha encontrado un edificio con este número</source>
        <translation>Ez da zenbaki hau duen eraikinik aurkitu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errorea</translation>
    </message>
    <message>
        <source>¿Quiere realizar la Memoria Técnica de Diseño, aunque no sea necesario?</source>
        <translation>Diseinuko memoria teknikoa egin nahi duzu, beharrezkoa ez bada ere?</translation>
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
    <name>Empresa</name>
    <message>
        <source>No se han podido leer los datos de la empresa de la base de datos. No se ha guardado ningún cambio.</source>
        <translation>Ezin izan dira enpresaren datuak datu-basetik irakurri. Ez da aldaketarik gorde.</translation>
    </message>
    <message>
        <source>No se han podido guardar los datos de la empresa en la base de datos. No se ha guardado ningún cambio.</source>
        <translation>Ezin izan dira enpresaren datuak datu-basean gorde. Ez da aldaketarik gorde.</translation>
    </message>
    <message>
        <source>No se han podido guardar los datos de la empresa: la tabla Empresa de la base de datos no tiene ninguna fila. No se ha guardado ningún cambio.</source>
        <translation>Ezin izan dira enpresaren datuak gorde: datu-baseko Empresa taulak ez du errenkadarik. Ez da aldaketarik gorde.</translation>
    </message>
</context>
<context>
    <name>Esquema</name>
    <message>
        <source>No hay ninguna instalación seleccionada.</source>
        <translation>Ez dago instalaziorik hautatuta.</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta %1</source>
        <translation>Ezin da %1 karpeta sortu</translation>
    </message>
    <message>
        <source>No se han podido crear las imágenes del esquema.</source>
        <translation>Ezin izan dira eskemaren irudiak sortu.</translation>
    </message>
    <message>
        <source>No se han podido guardar las imágenes del esquema en la instalación.</source>
        <translation>Ezin izan dira eskemaren irudiak instalazioan gorde.</translation>
    </message>
    <message>
        <source>No se han podido guardar las imágenes del esquema en la instalación: %1</source>
        <translation>Ezin izan dira eskemaren irudiak instalazioan gorde: %1</translation>
    </message>
    <message>
        <source>No se encuentra el fichero %1</source>
        <translation>Ez da aurkitzen %1 fitxategia</translation>
    </message>
    <message>
        <source>El fichero de esquema no es válido (línea %1): %2</source>
        <translation>Eskema-fitxategia ez da baliozkoa (%1. lerroa): %2</translation>
    </message>
    <message>
        <source>no es un esquema de Voltrix</source>
        <translation>ez da Voltrix-eko eskema bat</translation>
    </message>
    <message>
        <source>versión %1 no admitida</source>
        <translation>%1 bertsioa ez da onartzen</translation>
    </message>
    <message>
        <source>vista</source>
        <translation>ikuspegia</translation>
    </message>
    <message>
        <source>capa</source>
        <translation>geruza</translation>
    </message>
    <message>
        <source>fuente</source>
        <translation>letra-tipoa</translation>
    </message>
    <message>
        <source>forma con %1 campos</source>
        <translation>%1 eremuko forma</translation>
    </message>
    <message>
        <source>punto &quot;%1&quot;</source>
        <translation>&quot;%1&quot; puntua</translation>
    </message>
    <message>
        <source>forma %1</source>
        <translation>%1. forma</translation>
    </message>
    <message>
        <source>registro desconocido &quot;%1&quot;</source>
        <translation>&quot;%1&quot; erregistro ezezaguna</translation>
    </message>
    <message>
        <source>fichero vacío</source>
        <translation>fitxategi hutsa</translation>
    </message>
    <message>
        <source>el fichero está incompleto</source>
        <translation>fitxategia osatu gabe dago</translation>
    </message>
    <message>
        <source>la forma %1 está en el grupo %2, que no existe</source>
        <translation>%1. forma %2. taldean dago, eta talde hori ez dago</translation>
    </message>
    <message>
        <source>la forma %1 está dentro de sí misma</source>
        <translation>%1. forma bere baitan dago</translation>
    </message>
    <message>
        <source>la forma %1 está en la forma %2, que no es un grupo</source>
        <translation>%1. forma %2. forman dago, eta hori ez da talde bat</translation>
    </message>
    <message>
        <source>enlace de la forma %1</source>
        <translation>%1. formaren lotura</translation>
    </message>
    <message>
        <source>los grupos de la forma %1 se contienen unos a otros</source>
        <translation>%1. formaren taldeak elkarren barruan daude</translation>
    </message>
    <message>
        <source>No se puede leer el fichero %1: %2</source>
        <translation>Ezin da %1 fitxategia irakurri: %2</translation>
    </message>
    <message>
        <source>Acción denegada</source>
        <translation>Ekintza ukatua</translation>
    </message>
    <message>
        <source>El conector recto se usa para enlazar dos elementos verticales u horizontales.

Si quiere enlazar un elemento horizontal y uno vertical, use el conector en ángulo</source>
        <translation>Konektore zuzena bi elementu bertikal edo bi elementu horizontal lotzeko erabiltzen da.

Elementu horizontal bat eta bertikal bat lotu nahi badituzu, erabili konektore angeluduna</translation>
    </message>
    <message>
        <source>Conexión incorrecta</source>
        <translation>Konexio okerra</translation>
    </message>
    <message>
        <source>Para usar un Punto de Conexión, debe ser el ORIGEN de la conexión, no el final.</source>
        <translation>Konexio-puntu bat erabiltzeko, konexioaren JATORRIA izan behar du, ez amaiera.</translation>
    </message>
    <message>
        <source>No se pueden leer los datos de la instalación.</source>
        <translation>Ezin dira instalazioaren datuak irakurri.</translation>
    </message>
    <message>
        <source>Bobina Horizontal</source>
        <translation>Bobina horizontala</translation>
    </message>
    <message>
        <source>Bobina Vertical</source>
        <translation>Bobina bertikala</translation>
    </message>
    <message>
        <source>Contador horizontal</source>
        <translation>Kontagailu horizontala</translation>
    </message>
    <message>
        <source>Contador Vertical</source>
        <translation>Kontagailu bertikala</translation>
    </message>
    <message>
        <source>Caja de Fusibles Horizontal</source>
        <translation>Fusible-kutxa horizontala</translation>
    </message>
    <message>
        <source>Caja de Fusibles Vertical</source>
        <translation>Fusible-kutxa bertikala</translation>
    </message>
    <message>
        <source>Reloj Horizontal</source>
        <translation>Erloju horizontala</translation>
    </message>
    <message>
        <source>Reloj Vertical</source>
        <translation>Erloju bertikala</translation>
    </message>
    <message>
        <source>Conmutadro Horizontal</source>
        <translation>Kommutadore horizontala</translation>
    </message>
    <message>
        <source>Conmutador Vertical</source>
        <translation>Kommutadore bertikala</translation>
    </message>
    <message>
        <source>Diferencial Horizontal</source>
        <translation>Diferentzial horizontala</translation>
    </message>
    <message>
        <source>Diferencial Vertical</source>
        <translation>Diferentzial bertikala</translation>
    </message>
    <message>
        <source>Interruptor Horizontal</source>
        <translation>Etengailu horizontala</translation>
    </message>
    <message>
        <source>Interruptor Vertical</source>
        <translation>Etengailu bertikala</translation>
    </message>
    <message>
        <source>Magnetotérmico Horizontal</source>
        <translation>Magnetotermiko horizontala</translation>
    </message>
    <message>
        <source>Magnetotérmico Vertical</source>
        <translation>Magnetotermiko bertikala</translation>
    </message>
    <message>
        <source>Tierra Horizontal</source>
        <translation>Lurrerako konexio horizontala</translation>
    </message>
    <message>
        <source>Tierra Vertical</source>
        <translation>Lurrerako konexio bertikala</translation>
    </message>
    <message>
        <source>Dibujo para CAD (*.dxf);;Imagen vectorial SVG (*.svg);;Documento PDF (*.pdf)</source>
        <translation>CADerako marrazkia (*.dxf);;SVG irudi bektoriala (*.svg);;PDF dokumentua (*.pdf)</translation>
    </message>
    <message>
        <source>No se ha podido escribir el fichero %1: %2</source>
        <translation>Ezin izan da %1 fitxategia idatzi: %2</translation>
    </message>
    <message>
        <source>no hay nada que escribir.</source>
        <translation>ez dago ezer idazteko.</translation>
    </message>
    <message>
        <source>No se puede exportar a %1: el nombre del fichero debe terminar en .dxf, .svg o .pdf.</source>
        <translation>Ezin da %1 fitxategira esportatu: fitxategiaren izenak .dxf, .svg edo .pdf luzapenarekin amaitu behar du.</translation>
    </message>
    <message>
        <source>No se ha podido dibujar el esquema para %1.</source>
        <translation>Ezin izan da eskema marraztu %1 fitxategirako.</translation>
    </message>
    <message>
        <source>No se puede leer la memoria técnica de la instalación.</source>
        <translation>Ezin da instalazioaren memoria teknikoa irakurri.</translation>
    </message>
    <message>
        <source>No se ha podido crear la imagen %1.</source>
        <translation>Ezin izan da %1 irudia sortu.</translation>
    </message>
</context>
<context>
    <name>Esquema::frmCircuitos</name>
    <message>
        <source>Visor de Circuitos</source>
        <translation>Zirkuitu-ikustailea</translation>
    </message>
    <message>
        <source>&lt;&lt;Anterior</source>
        <translation>&lt;&lt;Aurrekoa</translation>
    </message>
    <message>
        <source>Muestra el circuito anterior</source>
        <translation>Aurreko zirkuitua erakusten du</translation>
    </message>
    <message>
        <source>Siguiente&gt;&gt;</source>
        <translation>Hurrengoa&gt;&gt;</translation>
    </message>
    <message>
        <source>Muestra el siguiente circuito.</source>
        <translation>Hurrengo zirkuitua erakusten du.</translation>
    </message>
    <message>
        <source>Seleccionar</source>
        <translation>Hautatu</translation>
    </message>
    <message>
        <source>Asigna el circuito seleccionado a la Instalación Eléctrica actual.</source>
        <translation>Hautatutako zirkuitua uneko instalazio elektrikoari esleitzen dio.</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Irten</translation>
    </message>
    <message>
        <source>Cierra la ventana actual</source>
        <translation>Uneko leihoa ixten du</translation>
    </message>
</context>
<context>
    <name>Esquema::frmesquema</name>
    <message>
        <source>Diseñador de Esquemas</source>
        <translation>Eskema-diseinatzailea</translation>
    </message>
    <message>
        <source>&amp;Esquemas</source>
        <translation>&amp;Eskemak</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Gorde</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Inprimatu</translation>
    </message>
    <message>
        <source>&amp;Exportar…</source>
        <translation>&amp;Esportatu…</translation>
    </message>
    <message>
        <source>Generar desde el cuadro de circuitos</source>
        <translation>Sortu zirkuitu-taulatik</translation>
    </message>
    <message>
        <source>&amp;Plantillas</source>
        <translation>&amp;Txantiloiak</translation>
    </message>
    <message>
        <source>&amp;Abrir Plantilla</source>
        <translation>&amp;Ireki txantiloia</translation>
    </message>
    <message>
        <source>&amp;Guardar como Plantilla</source>
        <translation>&amp;Gorde txantiloi gisa</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>I&amp;rten</translation>
    </message>
    <message>
        <source>&amp;Bobina</source>
        <translation>&amp;Bobina</translation>
    </message>
    <message>
        <source>&amp;Contador</source>
        <translation>&amp;Kontagailua</translation>
    </message>
    <message>
        <source>Caja de &amp;Fusibles</source>
        <translation>&amp;Fusible-kutxa</translation>
    </message>
    <message>
        <source>&amp;Reloj</source>
        <translation>&amp;Erlojua</translation>
    </message>
    <message>
        <source>C&amp;onmutador</source>
        <translation>K&amp;ommutadorea</translation>
    </message>
    <message>
        <source>&amp;Diferencial</source>
        <translation>&amp;Diferentziala</translation>
    </message>
    <message>
        <source>&amp;Interruptor</source>
        <translation>E&amp;tengailua</translation>
    </message>
    <message>
        <source>&amp;Magnetotérmico</source>
        <translation>&amp;Magnetotermikoa</translation>
    </message>
    <message>
        <source>Elementos &amp;Horizontales</source>
        <translation>Elementu &amp;horizontalak</translation>
    </message>
    <message>
        <source>Elementos &amp;Verticales</source>
        <translation>Elementu &amp;bertikalak</translation>
    </message>
    <message>
        <source>&amp;Conexiones</source>
        <translation>&amp;Konexioak</translation>
    </message>
    <message>
        <source>Conexión &amp;Recta</source>
        <translation>Konexio &amp;zuzena</translation>
    </message>
    <message>
        <source>Conexión en &amp;Ángulo</source>
        <translation>Konexio &amp;angeluduna</translation>
    </message>
    <message>
        <source>&amp;Punto de Conexión</source>
        <translation>Konexio-&amp;puntua</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zooma</translation>
    </message>
    <message>
        <source>&amp;Vista Normal</source>
        <translation>&amp;Ikuspegi arrunta</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>&amp;Tresnak</translation>
    </message>
    <message>
        <source>&amp;Herramienta Zoom</source>
        <translation>&amp;Zoom-tresna</translation>
    </message>
    <message>
        <source>Herramienta &amp;Desplazamiento</source>
        <translation>&amp;Mugitzeko tresna</translation>
    </message>
    <message>
        <source>&amp;Selección Normal</source>
        <translation>&amp;Hautapen arrunta</translation>
    </message>
    <message>
        <source>&amp;Selección Múltiple</source>
        <translation>Hautapen &amp;anitza</translation>
    </message>
    <message>
        <source>&amp;Deshacer última acción</source>
        <translation>&amp;Desegin azken ekintza</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Berregin</translation>
    </message>
    <message>
        <source>&amp;Vistas</source>
        <translation>&amp;Ikuspegiak</translation>
    </message>
    <message>
        <source>&amp;Limpiar Pantalla</source>
        <translation>&amp;Garbitu pantaila</translation>
    </message>
    <message>
        <source>&amp;Ver Enlaces</source>
        <translation>Ikusi &amp;loturak</translation>
    </message>
    <message>
        <source>&amp;Rejilla</source>
        <translation>&amp;Sareta</translation>
    </message>
    <message>
        <source>&amp;Mostrar Rejilla</source>
        <translation>&amp;Erakutsi sareta</translation>
    </message>
    <message>
        <source>&amp;Ocultar Rejilla</source>
        <translation>&amp;Ezkutatu sareta</translation>
    </message>
    <message>
        <source>&amp;Ajustar a Rejilla</source>
        <translation>&amp;Doitu saretara</translation>
    </message>
    <message>
        <source>&amp;Tamaño Rejilla</source>
        <translation>Saretaren &amp;tamaina</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Laguntza</translation>
    </message>
    <message>
        <source>Conector Recto</source>
        <translation>Konektore zuzena</translation>
    </message>
    <message>
        <source>Conector en ángulo</source>
        <translation>Konektore angeluduna</translation>
    </message>
    <message>
        <source>Punto de Conexión</source>
        <translation>Konexio-puntua</translation>
    </message>
    <message>
        <source>Insertar Texto</source>
        <translation>Txertatu testua</translation>
    </message>
    <message>
        <source>Aumentar el tamaño de la fuente</source>
        <translation>Handitu letraren tamaina</translation>
    </message>
    <message>
        <source>Diminuir el tamaño de la fuente</source>
        <translation>Txikitu letraren tamaina</translation>
    </message>
    <message>
        <source>Girar el texto</source>
        <translation>Biratu testua</translation>
    </message>
    <message>
        <source>Línea recta</source>
        <translation>Lerro zuzena</translation>
    </message>
    <message>
        <source>Alineación Vertical</source>
        <translation>Lerrokatze bertikala</translation>
    </message>
    <message>
        <source>Alineación Horizontal</source>
        <translation>Lerrokatze horizontala</translation>
    </message>
    <message>
        <source>Selección simple</source>
        <translation>Hautapen bakuna</translation>
    </message>
    <message>
        <source>Selección Múltiple</source>
        <translation>Hautapen anitza</translation>
    </message>
    <message>
        <source>Activar/Desactivar marco</source>
        <translation>Aktibatu/desaktibatu markoa</translation>
    </message>
    <message>
        <source>Igualar espacio horizontal</source>
        <translation>Berdindu tarte horizontalak</translation>
    </message>
    <message>
        <source>Igualar espacio vertical</source>
        <translation>Berdindu tarte bertikalak</translation>
    </message>
    <message>
        <source>Escapar cable</source>
        <translation>Saihestu kablea</translation>
    </message>
    <message>
        <source>Cerrar ayuda</source>
        <translation>Itxi laguntza</translation>
    </message>
    <message>
        <source>Ajustar a rejilla:</source>
        <translation>Saretara doitu:</translation>
    </message>
    <message>
        <source>si se desea ajustar el cursor a un punto de la rejilla, basta con hacer clic con el botón derecho en el área de diseño y el cursor se posicionará en el punto de la rejilla que el programa detecte como el más cercano al punto sobre el que se ha hecho clic.</source>
        <translation>kurtsorea saretako puntu batera doitu nahi baduzu, egin klik saguaren eskuineko botoiarekin diseinu-eremuan, eta kurtsorea programak klik egindako puntutik hurbilen dagoela ikusten duen saretako puntuan kokatuko da.</translation>
    </message>
    <message>
        <source>Copiar elementos:</source>
        <translation>Elementuak kopiatu:</translation>
    </message>
    <message>
        <source>primero seleccione el elemento que desea copiar (haciendo clic en él o empleando la herramienta de selección simple). A continuación pulse la tecla Control (&lt;Ctrl&gt;). Verá que el cursor cambia de apariencia. Manteniendo esta tecla pulsada, hay que hacer clic en el elemento y, mateniendo el botón izquierdo del ratón presionado, se arrastrará el elemento hasta la posición deseada. Se podrá observar como, desde el elemento origen, se crea un nuevo elemento igual a él. Para finalizar la operación, basta con dejar de pulsar el botón izquierdo del ratón.</source>
        <translation>lehenik, hautatu kopiatu nahi duzun elementua (haren gainean klik eginez edo hautapen bakunaren tresna erabiliz). Ondoren, sakatu Kontrol tekla (&lt;Ctrl&gt;). Kurtsorearen itxura aldatzen dela ikusiko duzu. Tekla hori sakatuta dagoela, egin klik elementuan eta, saguaren ezkerreko botoia sakatuta mantenduz, arrastatu elementua nahi duzun lekura. Jatorrizko elementutik haren berdina den elementu berri bat sortzen dela ikusiko duzu. Eragiketa amaitzeko, askatu saguaren ezkerreko botoia.</translation>
    </message>
    <message>
        <source>El cuadro de circuitos de la instalación no tiene ningún circuito.

Rellene la Memoria Técnica III y guarde la instalación antes de generar el esquema.</source>
        <translation>Instalazioaren zirkuitu-taulak ez du zirkuiturik.

Bete Memoria Teknikoa III eta gorde instalazioa eskema sortu aurretik.</translation>
    </message>
    <message>
        <source>El dibujo actual tiene elementos. ¿Desea sustituirlos por el esquema generado desde el cuadro de circuitos?</source>
        <translation>Uneko marrazkiak elementuak ditu. Zirkuitu-taulatik sortutako eskemarekin ordeztu nahi dituzu?</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Testua:</translation>
    </message>
    <message>
        <source>El número máximo de segmentos es de diez</source>
        <translation>Gehienez hamar segmentu izan daitezke</translation>
    </message>
    <message>
        <source>Demasiados lados</source>
        <translation>Alde gehiegi</translation>
    </message>
    <message>
        <source>Fallo en el fichero *.cad</source>
        <translation>Errorea *.cad fitxategian</translation>
    </message>
    <message>
        <source>Introduzca el Nombre del Esquema, sin extensión.</source>
        <translation>Idatzi eskemaren izena, luzapenik gabe.</translation>
    </message>
    <message>
        <source>Nombre de la plantilla</source>
        <translation>Txantiloiaren izena</translation>
    </message>
    <message>
        <source>El nombre de la plantilla no puede contener barras.</source>
        <translation>Txantiloiaren izenak ezin du barrarik izan.</translation>
    </message>
    <message>
        <source>Se ha almacenado el Esquema como Plantilla en la carpeta %1

Si quiere usarlo, ejecute el menú Esquema_Abrir Plantilla</source>
        <translation>Eskema txantiloi gisa gorde da %1 karpetan

Erabili nahi baduzu, exekutatu Eskemak_Ireki txantiloia menua</translation>
    </message>
    <message>
        <source>Plantilla Guardada</source>
        <translation>Txantiloia gorde da</translation>
    </message>
    <message>
        <source>Abrir Plantilla</source>
        <translation>Ireki txantiloia</translation>
    </message>
    <message>
        <source>Esquemas eléctricos (*.cad)</source>
        <translation>Eskema elektrikoak (*.cad)</translation>
    </message>
    <message>
        <source>Exportar esquema</source>
        <translation>Esportatu eskema</translation>
    </message>
    <message>
        <source>No se ha podido imprimir el esquema.</source>
        <translation>Ezin izan da eskema inprimatu.</translation>
    </message>
    <message>
        <source>Antes de cerrar el diseñador de esquemas es conveniente guardar los cambios si no lo ha hecho antes.

¿Desea guardar los cambios?</source>
        <translation>Eskema-diseinatzailea itxi aurretik, komeni da aldaketak gordetzea, lehenago gorde ez badituzu.

Aldaketak gorde nahi dituzu?</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Irten</translation>
    </message>
</context>
<context>
    <name>ExtensionMemoria</name>
    <message>
        <source>Materiales...</source>
        <translation>Materialak...</translation>
    </message>
    <message>
        <source>Relación de materiales y presupuesto del cuadro de circuitos</source>
        <translation>Zirkuitu-koadroaren materialen zerrenda eta aurrekontua</translation>
    </message>
    <message>
        <source>Relación de materiales</source>
        <translation>Materialen zerrenda</translation>
    </message>
    <message>
        <source>Datos Técnicos</source>
        <translation>Datu teknikoak</translation>
    </message>
    <message>
        <source>CARACTERÍSTICAS GENERALES DE LA INSTALACIÓN</source>
        <translation>INSTALAZIOAREN EZAUGARRI OROKORRAK</translation>
    </message>
    <message>
        <source>Memoria por</source>
        <translation>Memoriaren arrazoia</translation>
    </message>
    <message>
        <source>Máximo 30 caracteres</source>
        <translation>Gehienez 30 karaktere</translation>
    </message>
    <message>
        <source>ACOMETIDA (Según información de la empresa suministradora)</source>
        <translation>HARTUNEA (enpresa hornitzailearen informazioaren arabera)</translation>
    </message>
    <message>
        <source>Punto de conexión</source>
        <translation>Konexio-puntua</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Mota</translation>
    </message>
    <message>
        <source>Sección</source>
        <translation>Sekzioa</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiala</translation>
    </message>
    <message>
        <source>C.G.P. o C.C. DE SEGURIDAD</source>
        <translation>C.G.P. EDO SEGURTASUN K.K.</translation>
    </message>
    <message>
        <source>Intensidad Base Fusibles</source>
        <translation>Fusibleen oinarriaren intentsitatea</translation>
    </message>
    <message>
        <source>Intensidad Cartucho Fusibles</source>
        <translation>Fusible-kartutxoaren intentsitatea</translation>
    </message>
    <message>
        <source>LÍNEA GENERAL DE ALIMENTACIÓN O DERIVACIÓN INDIVIDUAL</source>
        <translation>ELIKADURA-LINEA OROKORRA EDO BANAKAKO DERIBAZIOA</translation>
    </message>
    <message>
        <source>MÓDULO DE MEDIDA</source>
        <translation>NEURKETA-MODULUA</translation>
    </message>
    <message>
        <source>Situación</source>
        <translation>Kokapena</translation>
    </message>
    <message>
        <source>PROTECCIÓN MAGNETOTÉRMICA / DIFERENCIAL</source>
        <translation>BABES MAGNETOTERMIKOA / DIFERENTZIALA</translation>
    </message>
    <message>
        <source>Int. Gral. Automático</source>
        <translation>Eteng. orok. autom.</translation>
    </message>
    <message>
        <source>Icc</source>
        <translation>Icc</translation>
    </message>
    <message>
        <source>Int Diferencial</source>
        <translation>Eteng. diferentziala</translation>
    </message>
    <message>
        <source>Sensibilidad</source>
        <translation>Sentikortasuna</translation>
    </message>
    <message>
        <source>PUESTA A TIERRA</source>
        <translation>LURRERAKO KONEXIOA</translation>
    </message>
    <message>
        <source>Electrodos</source>
        <translation>Elektrodoak</translation>
    </message>
    <message>
        <source>Línea Enlace</source>
        <translation>Lotura-linea</translation>
    </message>
    <message>
        <source>Línea Principal</source>
        <translation>Linea nagusia</translation>
    </message>
    <message>
        <source>PREVISIÓN DE CARGAS</source>
        <translation>AURREIKUSITAKO KARGAK</translation>
    </message>
    <message>
        <source>Inst. Industriales, Agrarias, de Servicios, etc</source>
        <translation>Industria-, nekazaritza- eta zerbitzu-inst., etab.</translation>
    </message>
    <message>
        <source>Edificios de Viviendas</source>
        <translation>Etxebizitza-eraikinak</translation>
    </message>
    <message>
        <source>Edificios de Oficinas o Establecimientos Industriales</source>
        <translation>Bulego-eraikinak edo industria-establezimenduak</translation>
    </message>
    <message>
        <source>Instalaciones Industriales, Agrarias y de Servicios</source>
        <translation>Industria-, nekazaritza- eta zerbitzu-instalazioak</translation>
    </message>
    <message>
        <source>ALUMBRADO</source>
        <translation>ARGITERIA</translation>
    </message>
    <message>
        <source>FUERZA</source>
        <translation>INDARRA</translation>
    </message>
    <message>
        <source>Potencia Total</source>
        <translation>Potentzia osoa</translation>
    </message>
    <message>
        <source>Viviendas</source>
        <translation>Etxebizitzak</translation>
    </message>
    <message>
        <source>Gr. Electrif.</source>
        <translation>Elektrif. maila</translation>
    </message>
    <message>
        <source>Nº Viviendas</source>
        <translation>Etxebizitza kop.</translation>
    </message>
    <message>
        <source>Sup. unitaria</source>
        <translation>Azalera unit.</translation>
    </message>
    <message>
        <source>Demanda Máx./Vivienda</source>
        <translation>Eskari max./etxeb.</translation>
    </message>
    <message>
        <source>Grado de Electrificación</source>
        <translation>Elektrifikazio-maila</translation>
    </message>
    <message>
        <source>Borra la línea de información de Vivienda</source>
        <translation>Etxebizitzaren informazio-lerroa ezabatzen du</translation>
    </message>
    <message>
        <source>Nocturna</source>
        <translation>Gauekoa</translation>
    </message>
    <message>
        <source>Total viviendas</source>
        <translation>Etxebizitzak guztira</translation>
    </message>
    <message>
        <source>Servicios Generales</source>
        <translation>Zerbitzu orokorrak</translation>
    </message>
    <message>
        <source>Ascensores</source>
        <translation>Igogailuak</translation>
    </message>
    <message>
        <source>Alumbrado escaleras</source>
        <translation>Eskaileretako argiak</translation>
    </message>
    <message>
        <source>Otros servicios</source>
        <translation>Beste zerbitzu batzuk</translation>
    </message>
    <message>
        <source>Total Servicios Generales</source>
        <translation>Zerbitzu orokorrak guztira</translation>
    </message>
    <message>
        <source>Locales y Oficinas</source>
        <translation>Lokalak eta bulegoak</translation>
    </message>
    <message>
        <source>Superficie útil total</source>
        <translation>Azalera erabilgarria guztira</translation>
    </message>
    <message>
        <source>Potencia específica prevista</source>
        <translation>Aurreikusitako potentzia espezifikoa</translation>
    </message>
    <message>
        <source>Total Locales y Oficinas</source>
        <translation>Lokalak eta bulegoak guztira</translation>
    </message>
    <message>
        <source>CARGAS TOTALES PREVISTAS EN EL EDIFICIO</source>
        <translation>ERAIKINEAN AURREIKUSITAKO KARGAK GUZTIRA</translation>
    </message>
    <message>
        <source>Oficinas o Establecimientos Industriales</source>
        <translation>Bulegoak edo industria-establezimenduak</translation>
    </message>
    <message>
        <source>Nº total oficinas</source>
        <translation>Bulegoak guztira</translation>
    </message>
    <message>
        <source>Superficie total oficinas</source>
        <translation>Bulegoen azalera guztira</translation>
    </message>
    <message>
        <source>Demanda máxima/oficinas</source>
        <translation>Eskari max./bulegoak</translation>
    </message>
    <message>
        <source>Nº Estab.Indust.</source>
        <translation>Ind. estab. kop.</translation>
    </message>
    <message>
        <source>Superficie total est.indust.</source>
        <translation>Ind. estab. azalera guztira</translation>
    </message>
    <message>
        <source>Demanda máx./estab.ind.</source>
        <translation>Eskari max./ind. estab.</translation>
    </message>
    <message>
        <source>Cálculos realizados con una tensión de 230 V.</source>
        <translation>230 V-ko tentsioarekin egindako kalkuluak.</translation>
    </message>
    <message>
        <source>OTRAS CARGAS</source>
        <translation>BESTE KARGA BATZUK</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Deskribapena</translation>
    </message>
    <message>
        <source>Potencia prevista</source>
        <translation>Aurreikusitako potentzia</translation>
    </message>
    <message>
        <source>Nº DE INSTALACIONES INDIVIDUALES FINALES</source>
        <translation>AZKEN BANAKAKO INSTALAZIO KOPURUA</translation>
    </message>
    <message>
        <source>Fecha de la memoria</source>
        <translation>Memoriaren data</translation>
    </message>
    <message>
        <source>Presupuesto Total</source>
        <translation>Aurrekontua guztira</translation>
    </message>
    <message>
        <source>Memoria realizada por </source>
        <translation>Memoria egin duena </translation>
    </message>
    <message>
        <source>Técnico cualificado</source>
        <translation>Teknikari kualifikatua</translation>
    </message>
    <message>
        <source>Instalador autorizado</source>
        <translation>Instalatzaile baimendua</translation>
    </message>
    <message>
        <source>Técnico Titulado</source>
        <translation>Teknikari tituluduna</translation>
    </message>
    <message>
        <source>Memoria Descriptiva:</source>
        <translation>Memoria deskribatzailea:</translation>
    </message>
    <message>
        <source>Mon/Tri</source>
        <translation>Mono/Tri</translation>
    </message>
    <message>
        <source>Intensidad
cálculo</source>
        <translation>Kalkulu-
intentsitatea</translation>
    </message>
    <message>
        <source>Nº Conduct.</source>
        <translation>Eroale kop.</translation>
    </message>
    <message>
        <source>A T N</source>
        <translation>A T N</translation>
    </message>
    <message>
        <source>T.Instal.</source>
        <translation>Inst. mota</translation>
    </message>
    <message>
        <source>IMA</source>
        <translation>IMA</translation>
    </message>
    <message>
        <source>C/C PIA</source>
        <translation>C/C PIA</translation>
    </message>
    <message>
        <source>Longitud</source>
        <translation>Luzera</translation>
    </message>
    <message>
        <source>Caída de
tensión %</source>
        <translation>Tentsio-
erorketa %</translation>
    </message>
    <message>
        <source>Acometida General</source>
        <translation>Hartune orokorra</translation>
    </message>
    <message>
        <source>Lín.Gral. Alimentación o
Deriv. Individual</source>
        <translation>Elik.-linea orok. edo
banakako deribazioa</translation>
    </message>
    <message>
        <source>Borra la línea de información de Acometida General</source>
        <translation>Hartune orokorraren informazio-lerroa ezabatzen du</translation>
    </message>
    <message>
        <source>Borra la línea de información de Línea General de Alimentación</source>
        <translation>Elikadura-linea orokorraren informazio-lerroa ezabatzen du</translation>
    </message>
    <message>
        <source>Máximo 8 caracteres</source>
        <translation>Gehienez 8 karaktere</translation>
    </message>
    <message>
        <source>Valores de coseno de φ</source>
        <translation>φ-ren kosinuaren balioak</translation>
    </message>
    <message>
        <source>Acometida</source>
        <translation>Hartunea</translation>
    </message>
    <message>
        <source>Línea Gral.Alimentación</source>
        <translation>Elik.-linea orok.</translation>
    </message>
    <message>
        <source>Alumbrado</source>
        <translation>Argiteria</translation>
    </message>
    <message>
        <source>Fuerza</source>
        <translation>Indarra</translation>
    </message>
    <message>
        <source>Derivación Individual</source>
        <translation>Banakako deribazioa</translation>
    </message>
    <message>
        <source>Exportar a hoja de cálculo</source>
        <translation>Esportatu kalkulu-orrira</translation>
    </message>
    <message>
        <source>Guarda la previsión de cargas y el cuadro de circuitos en un archivo de Excel (.xlsx)</source>
        <translation>Kargen aurreikuspena eta zirkuitu-koadroa Excel fitxategi batean (.xlsx) gordetzen ditu</translation>
    </message>
    <message>
        <source>Instalaciones Industriales, Agrarias o de Servicios</source>
        <translation>Industria-, nekazaritza- edo zerbitzu-instalazioak</translation>
    </message>
    <message>
        <source>Añadir un nuevo circuito</source>
        <translation>Zirkuitu berri bat gehitu</translation>
    </message>
    <message>
        <source>Borra la fila de circuito seleccionada</source>
        <translation>Hautatutako zirkuitu-lerroa ezabatzen du</translation>
    </message>
    <message>
        <source>Dimensionar</source>
        <translation>Dimentsionatu</translation>
    </message>
    <message>
        <source>Propone la protección y la sección de cada circuito de este bloque</source>
        <translation>Bloke honetako zirkuitu bakoitzaren babesa eta sekzioa proposatzen ditu</translation>
    </message>
    <message>
        <source>Avisos de las comprobaciones</source>
        <translation>Egiaztapenen abisuak</translation>
    </message>
    <message>
        <source>Co&amp;mprobar</source>
        <translation>E&amp;giaztatu</translation>
    </message>
    <message>
        <source>Muestra todos los avisos de las comprobaciones</source>
        <translation>Egiaztapenen abisu guztiak erakusten ditu</translation>
    </message>
    <message>
        <source>Si el esquema es muy grande, puede no mostrarse en su totalidad, aunque sí se imprime correctamente</source>
        <translation>Eskema oso handia bada, baliteke osorik ez erakustea, baina ondo inprimatzen da</translation>
    </message>
    <message>
        <source>&amp;Crear</source>
        <translation>&amp;Sortu</translation>
    </message>
    <message>
        <source>Crea un nuevo Esquema</source>
        <translation>Eskema berri bat sortzen du</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editatu</translation>
    </message>
    <message>
        <source>Edita el Esquema</source>
        <translation>Eskema editatzen du</translation>
    </message>
    <message>
        <source>E&amp;liminar</source>
        <translation>E&amp;zabatu</translation>
    </message>
    <message>
        <source>Quita el Esquema de la Memoria Técnica</source>
        <translation>Eskema memoria teknikotik kentzen du</translation>
    </message>
    <message>
        <source>Protecciones...</source>
        <translation>Babesak...</translation>
    </message>
    <message>
        <source>Cortocircuitos, curvas de los interruptores, poder de corte y puesta a tierra</source>
        <translation>Zirkuitulaburrak, etengailuen kurbak, etete-ahalmena eta lurrerako konexioa</translation>
    </message>
    <message>
        <source>Protecciones</source>
        <translation>Babesak</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Itxi</translation>
    </message>
    <message>
        <source>Icc mín.: %1 A</source>
        <translation>Icc min.: %1 A</translation>
    </message>
    <message>
        <source>sin datos</source>
        <translation>daturik gabe</translation>
    </message>
    <message>
        <source> · %1: disparo %2 A</source>
        <translation> · %1: eragite-korrontea %2 A</translation>
    </message>
    <message>
        <source> · Lmáx %1 m</source>
        <translation> · Lmax %1 m</translation>
    </message>
    <message>
        <source>El poder de corte &quot;%1&quot; no es válido: debe ser un número mayor que 0, en kA (por ejemplo, 6), o quedar vacío si no se conoce.</source>
        <translation>&quot;%1&quot; etete-ahalmena ez da baliozkoa: 0 baino handiagoa den zenbakia izan behar du, kA-tan (adibidez, 6), edo hutsik geratu ezagutzen ez bada.</translation>
    </message>
    <message>
        <source>Sin avisos.</source>
        <translation>Abisurik ez.</translation>
    </message>
    <message>
        <source>Las comprobaciones no han encontrado avisos.</source>
        <translation>Egiaztapenek ez dute abisurik aurkitu.</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Egiaztatu</translation>
    </message>
    <message>
        <source>No se encuentra el fichero %1
Puede deberse a que ha abierto un Dorvan realizado con otra versión anterior del programa.</source>
        <translation>Ez da %1 fitxategia aurkitzen
Baliteke programaren aurreko bertsio batekin egindako fitxategi bat ireki izana.</translation>
    </message>
    <message>
        <source>Fallo en el fichero *.cad</source>
        <translation>Errorea *.cad fitxategian</translation>
    </message>
    <message>
        <source>Si elimina el circuito desaparecerá de la Memoria Técnica y para volver a asignarlo deberá crearlo de nuevo.

¿Está seguro de eliminar el circuito?</source>
        <translation>Zirkuitua ezabatzen baduzu, memoria teknikotik desagertuko da, eta berriro esleitzeko berriro sortu beharko duzu.

Ziur zaude zirkuitua ezabatu nahi duzula?</translation>
    </message>
    <message>
        <source>Conformar acción</source>
        <translation>Berretsi ekintza</translation>
    </message>
    <message>
        <source>Libro de Excel (*.xlsx)</source>
        <translation>Excel liburua (*.xlsx)</translation>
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
    <name>FiltrosInstalacion</name>
    <message>
        <source>La letra del NIF %1 no es correcta: a %2%3 le corresponde la letra %4. Compruebe el NIF.</source>
        <translation>%1 IFZaren letra ez da zuzena: %2%3 zenbakiari %4 letra dagokio. Egiaztatu IFZa.</translation>
    </message>
    <message>
        <source>Valor incorrecto</source>
        <translation>Balio okerra</translation>
    </message>
    <message>
        <source>La máximo que puede introducir son cinco dígitos y una coma.</source>
        <translation>Gehienez bost digitu eta koma bat sar ditzakezu.</translation>
    </message>
    <message>
        <source>El valor introducido no puede ser superior a 99999 . Corrija el valor antes de seguir.</source>
        <translation>Sartutako balioa ezin da 99999 baino handiagoa izan. Zuzendu balioa jarraitu aurretik.</translation>
    </message>
    <message>
        <source>El código postal debe tener cinco dígitos. Corrija el error antes de seguir</source>
        <translation>Posta-kodeak bost digitu izan behar ditu. Zuzendu errorea jarraitu aurretik</translation>
    </message>
    <message>
        <source>El teléfono debe tener nueve dígitos. Corrija el error antes de seguir</source>
        <translation>Telefonoak bederatzi digitu izan behar ditu. Zuzendu errorea jarraitu aurretik</translation>
    </message>
    <message>
        <source>Introduzca 8 dígitos para el NIF. La letra se calcula automáticamente.</source>
        <translation>Sartu IFZaren 8 digituak. Letra automatikoki kalkulatzen da.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errorea</translation>
    </message>
</context>
<context>
    <name>Foto</name>
    <message>
        <source>ERROR: %1</source>
        <translation>ERROREA: %1</translation>
    </message>
    <message>
        <source>No se puede abrir el fichero %1: %2</source>
        <translation>Ezin da %1 fitxategia ireki: %2</translation>
    </message>
    <message>
        <source>No se puede leer el fichero %1</source>
        <translation>Ezin da %1 fitxategia irakurri</translation>
    </message>
    <message>
        <source>No se puede guardar la imagen en el campo %1</source>
        <translation>Ezin da irudia %1 eremuan gorde</translation>
    </message>
    <message>
        <source>Formato de imagen no válido</source>
        <translation>Irudi-formatu baliogabea</translation>
    </message>
    <message>
        <source>No se puede convertir la imagen</source>
        <translation>Ezin da irudia bihurtu</translation>
    </message>
</context>
<context>
    <name>HojaCalculo</name>
    <message>
        <source>No se ha podido escribir %1: %2</source>
        <translation>Ezin izan da %1 idatzi: %2</translation>
    </message>
    <message>
        <source>no se puede crear una hoja.</source>
        <translation>ezin da orririk sortu.</translation>
    </message>
</context>
<context>
    <name>Impresion</name>
    <message>
        <source>Idioma del documento:</source>
        <translation>Dokumentuaren hizkuntza:</translation>
    </message>
    <message>
        <source>Castellano</source>
        <translation>Gaztelania</translation>
    </message>
    <message>
        <source>Euskera</source>
        <translation>Euskara</translation>
    </message>
    <message>
        <source>Bilingüe (euskera y castellano)</source>
        <translation>Elebiduna (euskara eta gaztelania)</translation>
    </message>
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
    <name>LetraNif</name>
    <message>
        <source>No se puede calcular la letra con un DNI incorrecto</source>
        <translation>Ezin da letra kalkulatu NAN oker batekin</translation>
    </message>
    <message>
        <source>Error en DNI</source>
        <translation>Errorea NANean</translation>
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
    <name>ListasReferencia</name>
    <message>
        <source>Sistemas de automatización, gestión técnica de la energía y la seguridad para viviendas y edificios</source>
        <translation>Etxebizitza eta eraikinetarako automatizazio-sistemak, energiaren kudeaketa teknikoa eta segurtasuna</translation>
    </message>
    <message>
        <source>Sistemas de control distribuido</source>
        <translation>Kontrol banatuko sistemak</translation>
    </message>
    <message>
        <source>Sistema de supervisión,control y adquisición de datos</source>
        <translation>Gainbegiratze-, kontrol- eta datu-eskuratze-sistema</translation>
    </message>
    <message>
        <source>Control de procesos</source>
        <translation>Prozesuen kontrola</translation>
    </message>
    <message>
        <source>Líneas aéreas y subterraneas para distribución de energía</source>
        <translation>Energia banatzeko aireko eta lurpeko lineak</translation>
    </message>
    <message>
        <source>Locales con riesgo de incendio o explosión</source>
        <translation>Sute- edo leherketa-arriskua duten lokalak</translation>
    </message>
    <message>
        <source>Quirófanos y salas de intervención</source>
        <translation>Ebakuntza-gelak eta esku-hartze gelak</translation>
    </message>
    <message>
        <source>Lámparas de descarga en Alta Tensión, rótulos luminosos y similares</source>
        <translation>Goi-tentsioko deskarga-lanparak, errotulu argidunak eta antzekoak</translation>
    </message>
    <message>
        <source>Instalaciones generadoras de Baja Tensión</source>
        <translation>Behe-tentsioko instalazio sorgailuak</translation>
    </message>
</context>
<context>
    <name>Materiales</name>
    <message>
        <source>%1 (%2): falta la longitud.</source>
        <translation>%1 (%2): luzera falta da.</translation>
    </message>
    <message>
        <source>%1 (%2): falta el nº de conductores o no se entiende (&quot;%3&quot;); escríbalo como 2x+T, 4x16+T o 3x150+1x95.</source>
        <translation>%1 (%2): eroale kopurua falta da edo ez da ulertzen (&quot;%3&quot;); idatzi 2x+T, 4x16+T edo 3x150+1x95 bezala.</translation>
    </message>
    <message>
        <source>%1 (%2): falta la sección.</source>
        <translation>%1 (%2): sekzioa falta da.</translation>
    </message>
    <message>
        <source>%1 (%2): falta el aislamiento.</source>
        <translation>%1 (%2): isolamendua falta da.</translation>
    </message>
    <message>
        <source>%1 (%2): no se reconoce el aislamiento &quot;%3&quot;; indique 500, 750 o 1000.</source>
        <translation>%1 (%2): ez da &quot;%3&quot; isolamendua ezagutzen; adierazi 500, 750 edo 1000.</translation>
    </message>
    <message>
        <source>%1 (%2): el método de instalación &quot;%3&quot; va bajo tubo pero las tablas de tubos empotrados y en superficie no lo dan; añada el tubo a mano.</source>
        <translation>%1 (%2): &quot;%3&quot; instalazio-metodoa hodi barnekoa da, baina hodi enpotratuen eta gainazalekoen taulek ez dute ematen; gehitu hodia eskuz.</translation>
    </message>
    <message>
        <source>%1 (%2): cable multipolar bajo tubo; el diámetro del tubo depende del cable: añádalo a mano.</source>
        <translation>%1 (%2): kable multipolarra hodi barnean; hodiaren diametroa kablearen araberakoa da: gehitu eskuz.</translation>
    </message>
    <message>
        <source>%1 (%2): %3 conductores de %4 no caben en las tablas de tubos; añada el tubo a mano.</source>
        <translation>%1 (%2): %4-ko %3 eroale ez dira sartzen hodien tauletan; gehitu hodia eskuz.</translation>
    </message>
    <message>
        <source>La Línea General de Alimentación</source>
        <translation>Elikadura-linea orokorra</translation>
    </message>
    <message>
        <source>La Derivación Individual</source>
        <translation>Banakako deribazioa</translation>
    </message>
    <message>
        <source>El circuito %1 de %2</source>
        <translation>%2 - %1. zirkuitua</translation>
    </message>
    <message>
        <source>La C.G.P. (CGP): falta la intensidad de los cartuchos fusibles.</source>
        <translation>C.G.P. (CGP): fusible-kartutxoen intentsitatea falta da.</translation>
    </message>
    <message>
        <source>El circuito %1 de %2 (%3): falta la intensidad de su protección (C/C PIA).</source>
        <translation>%2 - %1. zirkuitua (%3): bere babesaren intentsitatea falta da (C/C PIA).</translation>
    </message>
    <message>
        <source>El cuadro de %1 (P): falta la intensidad del Interruptor General Automático.</source>
        <translation>%1 koadroa (P): etengailu orokor automatikoaren intentsitatea falta da.</translation>
    </message>
    <message>
        <source>El cuadro de %1 (P): falta la intensidad del interruptor diferencial.</source>
        <translation>%1 koadroa (P): etengailu diferentzialaren intentsitatea falta da.</translation>
    </message>
</context>
<context>
    <name>Memoria</name>
    <message>
        <source>La tabla Memoria no tiene las columnas esperadas.</source>
        <translation>Memoria taulak ez ditu espero ziren zutabeak.</translation>
    </message>
    <message>
        <source>No se puede borrar el fichero %1</source>
        <translation>Ezin da %1 fitxategia ezabatu</translation>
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
    <name>PaginaCertificado</name>
    <message>
        <source>Potencia Prevista (W)</source>
        <translation>Aurreikusitako potentzia (W)</translation>
    </message>
    <message>
        <source>Suministro Complementario (W)</source>
        <translation>Hornidura osagarria (W)</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Deskribapena</translation>
    </message>
    <message>
        <source>Instalaciones comprendidas para edificios completos</source>
        <translation>Eraikin osoetako instalazioak</translation>
    </message>
    <message>
        <source>Borra la información de la línea</source>
        <translation>Lerroko informazioa ezabatzen du</translation>
    </message>
    <message>
        <source>Tipo de Uso</source>
        <translation>Erabilera mota</translation>
    </message>
    <message>
        <source>Descripción:</source>
        <translation>Deskribapena:</translation>
    </message>
    <message>
        <source>Potencia instalada (Kw)</source>
        <translation>Potentzia instalatua (Kw)</translation>
    </message>
    <message>
        <source>Tensión (v)</source>
        <translation>Tentsioa (v)</translation>
    </message>
    <message>
        <source>Potencia en KiloWatios</source>
        <translation>Potentzia kilowattetan</translation>
    </message>
    <message>
        <source>Resistencia de la Tierra de protección (Ohmios)</source>
        <translation>Babeserako lurraren erresistentzia (ohmak)</translation>
    </message>
    <message>
        <source>Máximo 5 dígitos, máximo 2 decimales</source>
        <translation>Gehienez 5 digitu, gehienez 2 hamartar</translation>
    </message>
    <message>
        <source>Fecha del Certificado:</source>
        <translation>Ziurtagiriaren data:</translation>
    </message>
    <message>
        <source>Localidad de entrega de documentación:</source>
        <translation>Dokumentazioa entregatzeko herria:</translation>
    </message>
    <message>
        <source>Reglamento</source>
        <translation>Araudia</translation>
    </message>
    <message>
        <source>Otra Documentación</source>
        <translation>Beste dokumentazio bat</translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation>Proiektua</translation>
    </message>
    <message>
        <source>Memoria Técnica</source>
        <translation>Memoria teknikoa</translation>
    </message>
    <message>
        <source>Certificado de Dirección de Obra</source>
        <translation>Obra-zuzendaritzaren ziurtagiria</translation>
    </message>
    <message>
        <source>Observaciones</source>
        <translation>Oharrak</translation>
    </message>
    <message>
        <source>¿Documento adjunto?</source>
        <translation>Dokumentua erantsita?</translation>
    </message>
    <message>
        <source>Descripción de la instalación</source>
        <translation>Instalazioaren deskribapena</translation>
    </message>
    <message>
        <source>Potenc.(Kw)</source>
        <translation>Potentz.(Kw)</translation>
    </message>
</context>
<context>
    <name>PaginaDatosComunes</name>
    <message>
        <source>Titular</source>
        <translation>Titularra</translation>
    </message>
    <message>
        <source>Seleccione la calle de esta lista, o introduzca una nueva</source>
        <translation>Hautatu kalea zerrenda honetan, edo idatzi berri bat</translation>
    </message>
    <message>
        <source>Nombre/Razón Social</source>
        <translation>Izena/Izen soziala</translation>
    </message>
    <message>
        <source>1º Apellido</source>
        <translation>1. abizena</translation>
    </message>
    <message>
        <source>2º Apellido</source>
        <translation>2. abizena</translation>
    </message>
    <message>
        <source>Territorio</source>
        <translation>Lurraldea</translation>
    </message>
    <message>
        <source>Municipio</source>
        <translation>Udalerria</translation>
    </message>
    <message>
        <source>Localidad</source>
        <translation>Herria</translation>
    </message>
    <message>
        <source>C.P.</source>
        <translation>P.K.</translation>
    </message>
    <message>
        <source>Domicilio</source>
        <translation>Helbidea</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>Ataria</translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation>Telefonoa</translation>
    </message>
    <message>
        <source>9 Dígitos (prefijo + teléfono)</source>
        <translation>9 digitu (aurrezenbakia + telefonoa)</translation>
    </message>
    <message>
        <source>NIF / CIF</source>
        <translation>IFZ / IFK</translation>
    </message>
    <message>
        <source>Representante</source>
        <translation>Ordezkaria</translation>
    </message>
    <message>
        <source>NIF(sin letra)</source>
        <translation>IFZ (letrarik gabe)</translation>
    </message>
    <message>
        <source>Instalador</source>
        <translation>Instalatzailea</translation>
    </message>
    <message>
        <source>Añadir Modalidad</source>
        <translation>Gehitu modalitatea</translation>
    </message>
    <message>
        <source>Seleccione una modalidad de la lista desplegable y ejecute este comando.</source>
        <translation>Hautatu modalitate bat zerrenda zabalgarrian eta exekutatu agindu hau.</translation>
    </message>
    <message>
        <source>Lista de Modalidades</source>
        <translation>Modalitateen zerrenda</translation>
    </message>
    <message>
        <source>Modalidad</source>
        <translation>Modalitatea</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Izena</translation>
    </message>
    <message>
        <source>Características de la Instalación</source>
        <translation>Instalazioaren ezaugarriak</translation>
    </message>
    <message>
        <source>20 caracteres sin espacios ni guiones</source>
        <translation>20 karaktere, zuriunerik eta marratxorik gabe</translation>
    </message>
    <message>
        <source>El CUPS tiene %1 caracteres: se han quitado los que sobraban del texto pegado.</source>
        <translation>CUPSak %1 karaktere ditu: itsatsitako testutik soberan zeudenak kendu dira.</translation>
    </message>
    <message>
        <source>CUPS</source>
        <translation>CUPS</translation>
    </message>
    <message>
        <source>Emplazamiento</source>
        <translation>Kokalekua</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Escalera</source>
        <translation>Eskailera</translation>
    </message>
    <message>
        <source>Piso</source>
        <translation>Solairua</translation>
    </message>
    <message>
        <source>Puerta</source>
        <translation>Atea</translation>
    </message>
    <message>
        <source>Letra</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Tipos de Instalación</source>
        <translation>Instalazio motak</translation>
    </message>
    <message>
        <source>Uso de la Instalación</source>
        <translation>Instalazioaren erabilera</translation>
    </message>
    <message>
        <source>Superficie</source>
        <translation>Azalera</translation>
    </message>
    <message>
        <source>Número entero, sin decimales, máximo 5 dígitos</source>
        <translation>Zenbaki osoa, hamartarrik gabe, gehienez 5 digitu</translation>
    </message>
    <message>
        <source>Tensión (voltios)</source>
        <translation>Tentsioa (voltak)</translation>
    </message>
    <message>
        <source>Otra</source>
        <translation>Bestelakoa</translation>
    </message>
    <message>
        <source>Empresa Suministradora</source>
        <translation>Enpresa hornitzailea</translation>
    </message>
</context>
<context>
    <name>PaginaWeb</name>
    <message>
        <source>La dirección de tramitación</source>
        <translation>Tramitazioaren helbidea</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta %1</source>
        <translation>Ezin da %1 karpeta sortu</translation>
    </message>
</context>
<context>
    <name>PantallaMateriales</name>
    <message>
        <source>Relación de materiales</source>
        <translation>Materialen zerrenda</translation>
    </message>
    <message>
        <source>Merma de cables y tubos (%):</source>
        <translation>Kableen eta hodien galera (%):</translation>
    </message>
    <message>
        <source>Llevar al presupuesto</source>
        <translation>Eraman aurrekontura</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Inprimatu</translation>
    </message>
    <message>
        <source>&amp;Imprimir...</source>
        <translation>&amp;Inprimatu...</translation>
    </message>
    <message>
        <source>&amp;Guardar en PDF...</source>
        <translation>&amp;Gorde PDFan...</translation>
    </message>
    <message>
        <source>Designación</source>
        <translation>Izendapena</translation>
    </message>
    <message>
        <source>Ud</source>
        <translation>Ud.</translation>
    </message>
    <message>
        <source>Cantidad</source>
        <translation>Kopurua</translation>
    </message>
    <message>
        <source>Merma</source>
        <translation>Galera</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Guztira</translation>
    </message>
    <message>
        <source>Precio (€)</source>
        <translation>Prezioa (€)</translation>
    </message>
    <message>
        <source>Mano de obra (€)</source>
        <translation>Eskulana (€)</translation>
    </message>
    <message>
        <source>Importe (€)</source>
        <translation>Zenbatekoa (€)</translation>
    </message>
    <message>
        <source>Filas</source>
        <translation>Errenkadak</translation>
    </message>
    <message>
        <source>No se pueden leer los precios: %1</source>
        <translation>Ezin dira prezioak irakurri: %1</translation>
    </message>
    <message>
        <source>sin precio</source>
        <translation>preziorik gabe</translation>
    </message>
    <message>
        <source>Materiales: %1 € · Mano de obra: %2 € · &lt;b&gt;Presupuesto (sin IVA): %3 €&lt;/b&gt; · IVA %4 %: %5 € · Total con IVA: %6 €</source>
        <translation>Materialak: %1 € · Eskulana: %2 € · &lt;b&gt;Aurrekontua (BEZik gabe): %3 €&lt;/b&gt; · BEZa %4 %: %5 € · Guztira BEZarekin: %6 €</translation>
    </message>
    <message>
        <source>&lt;br&gt;%1 líneas sin precio (marcadas) no están en el importe.</source>
        <translation>&lt;br&gt;Preziorik gabeko %1 lerro (markatuak) ez daude zenbatekoan.</translation>
    </message>
    <message>
        <source>Se ha contado todo el cuadro de circuitos.</source>
        <translation>Zirkuitu-koadro osoa zenbatu da.</translation>
    </message>
    <message>
        <source>No se ha podido contar:
%1</source>
        <translation>Ezin izan da zenbatu:
%1</translation>
    </message>
    <message>
        <source>El presupuesto (%1 €) no cabe en la casilla «Presupuesto Total» de la memoria, que admite siete cifras.</source>
        <translation>Aurrekontua (%1 €) ez da sartzen memoriaren «Aurrekontua guztira» laukian, zazpi zifra onartzen baititu.</translation>
    </message>
    <message>
        <source>¿Escribir %1 € en el «Presupuesto Total» de la memoria?

Materiales: %2 €
Mano de obra: %3 €
IVA %4 % (aparte): %5 €</source>
        <translation>%1 € idatzi memoriaren «Aurrekontua guztira» laukian?

Materialak: %2 €
Eskulana: %3 €
BEZa %4 % (aparte): %5 €</translation>
    </message>
    <message>
        <source>

%1 líneas no tienen precio y no están en el importe.</source>
        <translation>

%1 lerrok ez dute preziorik eta ez daude zenbatekoan.</translation>
    </message>
    <message>
        <source>

Hay materiales que no se han podido contar.</source>
        <translation>

Zenbatu ezin izan diren materialak daude.</translation>
    </message>
    <message>
        <source>No se ha podido imprimir la relación de materiales. %1</source>
        <translation>Ezin izan da materialen zerrenda inprimatu. %1</translation>
    </message>
    <message>
        <source>Guardar la relación de materiales</source>
        <translation>Gorde materialen zerrenda</translation>
    </message>
</context>
<context>
    <name>PantallaProtecciones</name>
    <message>
        <source>Correcto</source>
        <translation>Zuzena</translation>
    </message>
    <message>
        <source>Faltan datos</source>
        <translation>Datuak falta dira</translation>
    </message>
    <message>
        <source>Revisar</source>
        <translation>Berrikusi</translation>
    </message>
    <message>
        <source>%1 (por defecto)</source>
        <translation>%1 (lehenetsia)</translation>
    </message>
    <message>
        <source>Protecciones</source>
        <translation>Babesak</translation>
    </message>
    <message>
        <source>RED DE DISTRIBUCIÓN</source>
        <translation>BANAKETA-SAREA</translation>
    </message>
    <message>
        <source>calculada</source>
        <translation>kalkulatua</translation>
    </message>
    <message>
        <source>Si la empresa distribuidora indica la Icc en la C.G.P., sustituye a la calculada por la acometida</source>
        <translation>Banaketa-enpresak C.G.P.ko Icc adierazten badu, hartunetik kalkulatutakoaren ordez erabiltzen da</translation>
    </message>
    <message>
        <source>Icc en la C.G.P. indicada por la distribuidora (kA)</source>
        <translation>Banatzaileak adierazitako C.G.P.ko Icc (kA)</translation>
    </message>
    <message>
        <source>CUADROS</source>
        <translation>KOADROAK</translation>
    </message>
    <message>
        <source>Cuadro</source>
        <translation>Koadroa</translation>
    </message>
    <message>
        <source>Poder de corte (kA)</source>
        <translation>Etete-ahalmena (kA)</translation>
    </message>
    <message>
        <source>Sensibilidad (mA)</source>
        <translation>Sentikortasuna (mA)</translation>
    </message>
    <message>
        <source>Tensión de contacto</source>
        <translation>Kontaktu-tentsioa</translation>
    </message>
    <message>
        <source>Locales húmedos</source>
        <translation>Lokal hezeak</translation>
    </message>
    <message>
        <source>Tensión de contacto de 24 V para este cuadro</source>
        <translation>24 V-ko kontaktu-tentsioa koadro honetarako</translation>
    </message>
    <message>
        <source>Icc máx. (kA)</source>
        <translation>Icc max. (kA)</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Emaitza</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>Zk.</translation>
    </message>
    <message>
        <source>Circuito</source>
        <translation>Zirkuitua</translation>
    </message>
    <message>
        <source>Protección</source>
        <translation>Babesa</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiala</translation>
    </message>
    <message>
        <source>Alimenta</source>
        <translation>Elikatzen du</translation>
    </message>
    <message>
        <source>In (A)</source>
        <translation>In (A)</translation>
    </message>
    <message>
        <source>Iz (A)</source>
        <translation>Iz (A)</translation>
    </message>
    <message>
        <source>Icc mín. (A)</source>
        <translation>Icc min. (A)</translation>
    </message>
    <message>
        <source>Idisparo (A)</source>
        <translation>Ieragite (A)</translation>
    </message>
    <message>
        <source>Lmáx (m)</source>
        <translation>Lmax (m)</translation>
    </message>
    <message>
        <source>Hallazgos</source>
        <translation>Aurkikuntzak</translation>
    </message>
    <message>
        <source>no válido</source>
        <translation>baliogabea</translation>
    </message>
    <message>
        <source>no válida</source>
        <translation>baliogabea</translation>
    </message>
    <message>
        <source>del marco PROTECCIÓN de la Memoria Técnica I</source>
        <translation>Memoria Tekniko I-eko BABESA markotik</translation>
    </message>
    <message>
        <source>sin circuitos</source>
        <translation>zirkuiturik gabe</translation>
    </message>
    <message>
        <source>Locales húmedos (%1 V)</source>
        <translation>Lokal hezeak (%1 V)</translation>
    </message>
    <message>
        <source>fusibles</source>
        <translation>fusibleak</translation>
    </message>
    <message>
        <source>Aluminio (fórmula)</source>
        <translation>Aluminioa (formula)</translation>
    </message>
    <message>
        <source>Cobre (fórmula)</source>
        <translation>Kobrea (formula)</translation>
    </message>
    <message>
        <source>Según la fórmula</source>
        <translation>Formularen arabera</translation>
    </message>
    <message>
        <source>Cobre</source>
        <translation>Kobrea</translation>
    </message>
    <message>
        <source>Aluminio</source>
        <translation>Aluminioa</translation>
    </message>
    <message>
        <source>%1 (propuesto)</source>
        <translation>%1 (proposatua)</translation>
    </message>
    <message>
        <source>Otro (ningún cuadro)</source>
        <translation>Beste bat (koadrorik ez)</translation>
    </message>
    <message>
        <source>Puesta a tierra: con el diferencial de %1 mA y %2 V, la resistencia de tierra no puede pasar de %3 Ω (la instalación tiene %4 Ω).
</source>
        <translation>Lurrerako konexioa: %1 mA-ko diferentzialarekin eta %2 V-rekin, lurrerako erresistentziak ezin du %3 Ω gainditu (instalazioak %4 Ω ditu).
</translation>
    </message>
    <message>
        <source>Puesta a tierra: con el diferencial de %1 mA y %2 V, la resistencia de tierra no puede pasar de %3 Ω.
</source>
        <translation>Lurrerako konexioa: %1 mA-ko diferentzialarekin eta %2 V-rekin, lurrerako erresistentziak ezin du %3 Ω gainditu.
</translation>
    </message>
    <message>
        <source>No hay circuitos que calcular.</source>
        <translation>Ez dago kalkulatzeko zirkuiturik.</translation>
    </message>
    <message>
        <source>Todas las comprobaciones son correctas.</source>
        <translation>Egiaztapen guztiak zuzenak dira.</translation>
    </message>
</context>
<context>
    <name>Personal</name>
    <message>
        <source>Instaladores</source>
        <translation>Instalatzaileak</translation>
    </message>
    <message>
        <source>Técnicos Titulados</source>
        <translation>Teknikari tituludunak</translation>
    </message>
    <message>
        <source>¿Seguro que quiere borrar de la base de datos al instalador  %1?</source>
        <translation>Ziur zaude %1 instalatzailea datu-basetik ezabatu nahi duzula?</translation>
    </message>
    <message>
        <source>¿Seguro que quiere borrar de la base de datos al Técnico  %1?</source>
        <translation>Ziur zaude %1 teknikaria datu-basetik ezabatu nahi duzula?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errorea</translation>
    </message>
    <message>
        <source>Seleccione un registro antes de eliminar de la Base de Datos sus datos.</source>
        <translation>Hautatu erregistro bat, haren datuak datu-basetik ezabatu aurretik.</translation>
    </message>
    <message>
        <source>Seleccione un empleado antes de modificar sus datos.</source>
        <translation>Hautatu langile bat, haren datuak aldatu aurretik.</translation>
    </message>
    <message>
        <source>Confirmar acción</source>
        <translation>Berretsi ekintza</translation>
    </message>
    <message>
        <source>Se ha realizado la operación correctamente</source>
        <translation>Eragiketa behar bezala egin da</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informazioa</translation>
    </message>
    <message>
        <source>No puede dejar el Nombre del trabajador en Blanco. Rellénelo</source>
        <translation>Langilearen izena ezin da hutsik utzi. Bete ezazu</translation>
    </message>
    <message>
        <source>No puede dejar el Número de Carnet del trabajador en blanco o con un formato distinto a 48/CCBT/1234. Rellénelo correctamente.</source>
        <translation>Langilearen txartel-zenbakia ezin da hutsik utzi, ezta 48/CCBT/1234 ez den formatu batekin ere. Bete ezazu behar bezala.</translation>
    </message>
    <message>
        <source>No puede dejar el teléfono en blanco o conmenos de 9 dígitos. Rellénelo correctamente.</source>
        <translation>Telefonoa ezin da hutsik utzi, ezta 9 digitu baino gutxiagorekin ere. Bete ezazu behar bezala.</translation>
    </message>
    <message>
        <source>Introduzca 8 dígitos para el NIF. La letra se calcula automáticamente.</source>
        <translation>Sartu IFZaren 8 digituak. Letra automatikoki kalkulatzen da.</translation>
    </message>
    <message>
        <source>Introduzca 9 dígitos para el teléfono.</source>
        <translation>Sartu telefonoaren 9 digituak.</translation>
    </message>
    <message>
        <source>No puede dejar elnombre del Técnico en blanco. Rellénelo</source>
        <translation>Teknikariaren izena ezin da hutsik utzi. Bete ezazu</translation>
    </message>
</context>
<context>
    <name>PopupAislamiento</name>
    <message>
        <source>Máximo 8 caracteres</source>
        <translation>Gehienez 8 karaktere</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Itxi</translation>
    </message>
</context>
<context>
    <name>PopupInstalacion</name>
    <message>
        <source>Doble Click para seleccionar el valor</source>
        <translation>Klik bikoitza balioa hautatzeko</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Itxi</translation>
    </message>
    <message>
        <source>Conductores aislados H07 bajo tubo aislante flexible corrugado</source>
        <translation>H07 eroale isolatuak hodi isolatzaile malgu korrugatuaren barnean</translation>
    </message>
    <message>
        <source>Conductores aislados H07 bajo tubo aislante rígido en montaje superficial</source>
        <translation>H07 eroale isolatuak gainazalean muntatutako hodi isolatzaile zurrunaren barnean</translation>
    </message>
    <message>
        <source>Canalización prefabricada</source>
        <translation>Kanalizazio aurrefabrikatua</translation>
    </message>
</context>
<context>
    <name>PopupValores</name>
    <message>
        <source>Click para seleccionar un valor</source>
        <translation>Klik egin balio bat hautatzeko</translation>
    </message>
</context>
<context>
    <name>Precios</name>
    <message>
        <source>No se puede empezar a guardar los precios: %1</source>
        <translation>Ezin da prezioak gordetzen hasi: %1</translation>
    </message>
    <message>
        <source>No se han podido guardar los precios: %1</source>
        <translation>Ezin izan dira prezioak gorde: %1</translation>
    </message>
    <message>
        <source>El fichero no está en UTF-8: guárdelo como «CSV UTF-8».</source>
        <translation>Fitxategia ez dago UTF-8n: gorde «CSV UTF-8» gisa.</translation>
    </message>
    <message>
        <source>Línea %1: %2</source>
        <translation>Lerroa %1: %2</translation>
    </message>
    <message>
        <source>unas comillas no se cierran.</source>
        <translation>komatxo batzuk ez dira ixten.</translation>
    </message>
    <message>
        <source>tiene %1 campos y debe tener 3 o 4 (designación; unidad; precio; mano de obra), separados por punto y coma.</source>
        <translation>%1 eremu ditu eta 3 edo 4 izan behar ditu (izendapena; unitatea; prezioa; eskulana), puntu eta komaz bereizita.</translation>
    </message>
    <message>
        <source>falta la designación.</source>
        <translation>izendapena falta da.</translation>
    </message>
    <message>
        <source>la designación tiene más de %1 caracteres.</source>
        <translation>izendapenak %1 karaktere baino gehiago ditu.</translation>
    </message>
    <message>
        <source>la unidad «%1» no es «m» ni «ud».</source>
        <translation>«%1» unitatea ez da «m» ez «ud».</translation>
    </message>
    <message>
        <source>el precio «%1» no es una cifra (use la coma decimal: 1,25).</source>
        <translation>«%1» prezioa ez da zifra bat (erabili koma hamartarra: 1,25).</translation>
    </message>
    <message>
        <source>la mano de obra «%1» no es una cifra (use la coma decimal: 1,25).</source>
        <translation>«%1» eskulana ez da zifra bat (erabili koma hamartarra: 1,25).</translation>
    </message>
    <message>
        <source>repite la designación de la línea %1.</source>
        <translation>%1. lerroko izendapena errepikatzen du.</translation>
    </message>
    <message>
        <source>No se puede leer %1: %2</source>
        <translation>Ezin da %1 irakurri: %2</translation>
    </message>
    <message>
        <source>No se ha importado nada de %1. %2</source>
        <translation>Ez da ezer inportatu %1 fitxategitik. %2</translation>
    </message>
    <message>
        <source>No se ha podido escribir %1: %2</source>
        <translation>Ezin izan da %1 idatzi: %2</translation>
    </message>
</context>
<context>
    <name>PrevisionCargas</name>
    <message>
        <source>La potencia mínima por cada oficina debe ser de 3450W.
Revise los datos introducidos</source>
        <translation>Bulego bakoitzeko gutxieneko potentziak 3450W izan behar du.
Berrikusi sartutako datuak</translation>
    </message>
    <message>
        <source>La potencia mínima por cada oficina debe ser de 3450W.
Como tiene %1 oficinas, le corresponden %2W</source>
        <translation>Bulego bakoitzeko gutxieneko potentziak 3450W izan behar du.
%1 bulego dituzunez, %2W dagozkizu</translation>
    </message>
    <message>
        <source>La potencia mínima por cada establecimiento industrial debe ser de 10350W.
Como tiene %1 establecimientos, le corresponden %2W</source>
        <translation>Industria-establezimendu bakoitzeko gutxieneko potentziak 10350W izan behar du.
%1 establezimendu dituzunez, %2W dagozkizu</translation>
    </message>
    <message>
        <source>Ha seleccionado el Grado de electrificación &apos;BÁSICA&apos;, pero al ser la superficie superior a 160 m, le debe corresponder el Grado de electrificación &apos;ELEVADA&apos;.

Confirme que los datos introducidos son correctos.</source>
        <translation>&apos;BÁSICA&apos; elektrifikazio-maila hautatu duzu, baina azalera 160 m baino handiagoa denez, &apos;ELEVADA&apos; elektrifikazio-maila dagokio.

Berretsi sartutako datuak zuzenak direla.</translation>
    </message>
    <message>
        <source>Ha seleccionado el Grado de electrificación &apos;BÁSICA&apos;, pero al ser la superificie superior a 160 m, le debe corresponder el Grado de electrificación &apos;ELEVADA&apos;.

Confirme que los datos introducidos son correctos.</source>
        <translation>&apos;BÁSICA&apos; elektrifikazio-maila hautatu duzu, baina azalera 160 m baino handiagoa denez, &apos;ELEVADA&apos; elektrifikazio-maila dagokio.

Berretsi sartutako datuak zuzenak direla.</translation>
    </message>
    <message>
        <source>Confirme datos</source>
        <translation>Berretsi datuak</translation>
    </message>
    <message>
        <source>No puede seleccionar los dos grados de electrificación iguales. Uno debe ser Elevado y otro Básico</source>
        <translation>Ezin dituzu bi elektrifikazio-maila berdinak hautatu. Bat Handia izan behar da eta bestea Oinarrizkoa</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errorea</translation>
    </message>
    <message>
        <source>Compruebe la Potencia Prevista</source>
        <translation>Egiaztatu aurreikusitako potentzia</translation>
    </message>
    <message>
        <source>La suma de las Cargas previstas en el Edificio no puede ser superior a la Potencia Prevista.</source>
        <translation>Eraikinean aurreikusitako kargen baturak ezin du aurreikusitako potentzia gainditu.</translation>
    </message>
    <message>
        <source>La suma de las Cargas previstas en el Edificio de Viviendas no puede ser superior 100.000</source>
        <translation>Etxebizitza-eraikinean aurreikusitako kargen baturak ezin du 100.000 gainditu</translation>
    </message>
    <message>
        <source>Revisar información</source>
        <translation>Berrikusi informazioa</translation>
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
<context>
    <name>RegistroInstalacion</name>
    <message>
        <source>Error de la base de datos</source>
        <translation>Datu-basearen errorea</translation>
    </message>
    <message>
        <source>La instalación ha sido modificada desde otro puesto después de abrirla. Sus cambios no se han guardado: puede copiarlos, volver a abrir la instalación y repetirlos.</source>
        <translation>Instalazioa beste ordenagailu batetik aldatu da zuk ireki ondoren. Zure aldaketak ez dira gorde: kopiatu, instalazioa berriro ireki eta errepika ditzakezu.</translation>
    </message>
    <message>
        <source>La instalación ha sido eliminada desde otro puesto después de abrirla. Sus cambios no se han guardado: puede copiarlos y darlos de alta en una instalación nueva.</source>
        <translation>Instalazioa beste ordenagailu batetik ezabatu da zuk ireki ondoren. Zure aldaketak ez dira gorde: kopiatu eta instalazio berri batean sar ditzakezu.</translation>
    </message>
    <message>
        <source>No se pudo obtener el número de la nueva instalación.</source>
        <translation>Ezin izan da instalazio berriaren zenbakia lortu.</translation>
    </message>
    <message>
        <source>No se pudo iniciar la transacción: %1</source>
        <translation>Ezin izan da transakzioa hasi: %1</translation>
    </message>
    <message>
        <source>Error al guardar la memoria técnica</source>
        <translation>Errorea memoria teknikoa gordetzean</translation>
    </message>
    <message>
        <source>No se pudo confirmar la transacción: %1</source>
        <translation>Ezin izan da transakzioa berretsi: %1</translation>
    </message>
    <message>
        <source>No se ha guardado la instalación: los datos almacenados siguen como estaban.</source>
        <translation>Ez da instalazioa gorde: gordetako datuak lehen bezala daude.</translation>
    </message>
</context>
<context>
    <name>RejillaCargas</name>
    <message>
        <source>Denominación</source>
        <translation>Izena</translation>
    </message>
    <message>
        <source>Potencia (W)</source>
        <translation>Potentzia (W)</translation>
    </message>
</context>
<context>
    <name>RejillaCircuitos</name>
    <message>
        <source>¿Está seguro de borrar la fila de circuitos seleccionada?</source>
        <translation>Ziur zaude hautatutako zirkuitu-lerroa ezabatu nahi duzula?</translation>
    </message>
    <message>
        <source>Confirmar acción</source>
        <translation>Berretsi ekintza</translation>
    </message>
    <message>
        <source>Máximo %1 caracteres o dígitos</source>
        <translation>Gehienez %1 karaktere edo digitu</translation>
    </message>
</context>
<context>
    <name>RelacionMateriales</name>
    <message>
        <source>No se puede añadir la relación de materiales.</source>
        <translation>Ezin da materialen zerrenda gehitu.</translation>
    </message>
    <message>
        <source>no se puede crear el PDF.</source>
        <translation>ezin da PDFa sortu.</translation>
    </message>
    <message>
        <source>No se ha podido escribir %1: %2</source>
        <translation>Ezin izan da %1 idatzi: %2</translation>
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
    <name>TablaIMA</name>
    <message>
        <source>A1.- Conductores aislados en tubos empotrados en paredes aislantes.</source>
        <translation>A1.- Eroale isolatuak horma isolatzaileetan enpotratutako hodietan.</translation>
    </message>
    <message>
        <source>A2.- Conductores multiconductores en tubos empotrados en paredes aislantes.</source>
        <translation>A2.- Eroale anitzeko kableak horma isolatzaileetan enpotratutako hodietan.</translation>
    </message>
    <message>
        <source>B1.- Conductores aislados en tubos en montaje superficial o empotrados en obra.</source>
        <translation>B1.- Eroale isolatuak gainazalean muntatutako edo obran enpotratutako hodietan.</translation>
    </message>
    <message>
        <source>B2.- Cables multiconductores en tubos en montaje superficial o empotrados en obra.</source>
        <translation>B2.- Eroale anitzeko kableak gainazalean muntatutako edo obran enpotratutako hodietan.</translation>
    </message>
    <message>
        <source>C.- Cables multiconductores directamente sobre la pared.</source>
        <translation>C.- Eroale anitzeko kableak zuzenean hormaren gainean.</translation>
    </message>
    <message>
        <source>E.- Cables multiconductores al aire libre. Distancia a la pared no inferior a 0,3D.</source>
        <translation>E.- Eroale anitzeko kableak aire librean. Hormarainoko distantzia 0,3D edo handiagoa.</translation>
    </message>
    <message>
        <source>F.- Cables unipolares en contacto mutuo. Distancia a la pared no inferior a D.</source>
        <translation>F.- Kable unipolarrak elkarren kontaktuan. Hormarainoko distantzia D edo handiagoa.</translation>
    </message>
    <message>
        <source>Seleccione un tipo de cable válido, no una celda en blanco.</source>
        <translation>Hautatu kable-mota baliozko bat, ez gelaxka huts bat.</translation>
    </message>
    <message>
        <source>Seleccione una sección de cable.</source>
        <translation>Hautatu kablearen sekzio bat.</translation>
    </message>
    <message>
        <source>El tipo de cable seleccionado y la Sección elegida no están incluidos en la Normativa.</source>
        <translation>Hautatutako kable-mota eta aukeratutako sekzioa ez daude araudian jasota.</translation>
    </message>
    <message>
        <source>Para la I.M.A. y tipo de cable seleccionado, la sección obtenida está fuera de rango.
Una posible solución es emplear más de un cable con una sección cuya suma de la I.M.A. de todos ellos cubra las necesidades requeridas (ver tabla correspondiente en el menú &apos;Ayuda --&gt; Tabla de Intensidades Máximas Admisibles&apos;)

Por ejemplo: si se tiene una necesidad de I.M.A. de 97A y la I.M.A. máxima disponible del cable es de 59A, se tendrían que incluir dos cables de este tipo (59A * 2 = 108A)</source>
        <translation>Hautatutako I.M.A. eta kable-motarako, lortutako sekzioa tartetik kanpo dago.
Irtenbide posible bat da kable bat baino gehiago erabiltzea, denen I.M.A.ren baturak beharrak betetzen dituen sekzio batekin (ikus dagokion taula &apos;Laguntza --&gt; Korronte onargarri maximoen taula&apos; menuan)

Adibidez: 97A-ko I.M.A. behar bada eta kablearen I.M.A. maximo erabilgarria 59A bada, mota horretako bi kable jarri beharko lirateke (59A * 2 = 108A)</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Abisua</translation>
    </message>
</context>
<context>
    <name>Tramitacion</name>
    <message>
        <source>Error en datos</source>
        <translation>Errorea datuetan</translation>
    </message>
    <message>
        <source>Falta información</source>
        <translation>Informazioa falta da</translation>
    </message>
    <message>
        <source>Error en datos de la Instalación</source>
        <translation>Errorea instalazioaren datuetan</translation>
    </message>
    <message>
        <source>No se ha creado el fichero XML, por lo que no puede realizar la TeleTramitación.<byte value="xd"/>
Revise la información que ha introducido en la Instalación.<byte value="xd"/>
La información suministrada por el validador XML es la siguiente:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Ez da XML fitxategia sortu; beraz, ezin duzu teletramitazioa egin.<byte value="xd"/>
Berrikusi instalazioan sartu duzun informazioa.<byte value="xd"/>
XML balidatzaileak emandako informazioa hau da:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Falta la dirección de enlace a la página Web del Departamento de Industria del País Vasco. Consulte con el servicio técnico del Dorvan.</source>
        <translation>Eusko Jaurlaritzako Industria Sailaren web-orriaren esteka-helbidea falta da. Jarri harremanetan Dorvan-en zerbitzu teknikoarekin.</translation>
    </message>
    <message>
        <source>Error grave</source>
        <translation>Errore larria</translation>
    </message>
    <message>
        <source>La dirección de tramitación</source>
        <translation>Tramitazioaren helbidea</translation>
    </message>
    <message>
        <source>%1 Corríjala en Configuración, Direcciones.</source>
        <translation>%1 Zuzendu Ezarpenak, Helbideak atalean.</translation>
    </message>
    <message>
        <source>Se ha creado correctamente el fichero para la teleTramitación.<byte value="xd"/>
A continuación se abrirá la página Web para comenzar la teletramitación.</source>
        <translation>Teletramitaziorako fitxategia behar bezala sortu da.<byte value="xd"/>
Jarraian web-orria irekiko da teletramitazioari ekiteko.</translation>
    </message>
    <message>
        <source>No se ha podido escribir la página de la tramitación.<byte value="xd"/>
%1</source>
        <translation>Ezin izan da tramitazioaren orria idatzi.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Sin Conexión Internet</source>
        <translation>Interneteko konexiorik ez</translation>
    </message>
    <message>
        <source>Se ha creado correctamente el fichero para la teleTramitación:<byte value="xd"/>
%1<byte value="xd"/>
y la página Web que lo envía:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
No se ha podido abrir la página porque no hay conexión con Internet. Establezca la conexión y vuelva a hacer la Tramitación, o abra la página a mano.</source>
        <translation>Teletramitaziorako fitxategia behar bezala sortu da:<byte value="xd"/>
%1<byte value="xd"/>
eta hura bidaltzen duen web-orria:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Ezin izan da orria ireki, ez dagoelako Interneteko konexiorik. Ezarri konexioa eta egin berriro tramitazioa, edo ireki orria eskuz.</translation>
    </message>
</context>
<context>
    <name>ValidarXML</name>
    <message>
        <source>El documento no es un XML bien formado: el elemento %1 se cierra con la etiqueta %2, que no es la suya</source>
        <translation>Dokumentua ez da ondo osatutako XML bat: %1 elementua %2 etiketarekin ixten da, eta hori ez da berea</translation>
    </message>
    <message>
        <source>El documento no es un XML bien formado (error %1 del analizador)</source>
        <translation>Dokumentua ez da ondo osatutako XML bat (analizatzailearen %1 errorea)</translation>
    </message>
    <message>
        <source>El elemento %1 tiene el valor «%2», que no tiene la forma esperada</source>
        <translation>%1 elementuak «%2» balioa du, eta ez du espero zen forma</translation>
    </message>
    <message>
        <source>El elemento %1 tiene el valor «%2», que no es ninguno de los admitidos (%3)</source>
        <translation>%1 elementuak «%2» balioa du, eta ez da onartutakoetako bat (%3)</translation>
    </message>
    <message>
        <source>El elemento %1 tiene el valor «%2», que tiene más de %3 caracteres</source>
        <translation>%1 elementuak «%2» balioa du, eta %3 karaktere baino gehiago ditu</translation>
    </message>
    <message>
        <source>El elemento %1 está vacío y debe llevar un valor</source>
        <translation>%1 elementua hutsik dago, eta balio bat eraman behar du</translation>
    </message>
    <message>
        <source>El elemento %1 tiene el valor «%2», que tiene menos de %3 caracteres</source>
        <translation>%1 elementuak «%2» balioa du, eta %3 karaktere baino gutxiago ditu</translation>
    </message>
    <message>
        <source>El elemento %1 tiene el valor «%2», y debe ser «%3»</source>
        <translation>%1 elementuak «%2» balioa du, eta «%3» izan behar du</translation>
    </message>
    <message>
        <source>El documento empieza por el elemento %1; se esperaba EXPEDIENTES</source>
        <translation>Dokumentua %1 elementuarekin hasten da; EXPEDIENTES espero zen</translation>
    </message>
    <message>
        <source>Al elemento %1 le falta un elemento</source>
        <translation>%1 elementuari elementu bat falta zaio</translation>
    </message>
    <message>
        <source>Al elemento %1 le falta un elemento: se esperaba %2</source>
        <translation>%1 elementuari elementu bat falta zaio: %2 espero zen</translation>
    </message>
    <message>
        <source>El elemento %1 no se esperaba en ese lugar</source>
        <translation>%1 elementua ez zen leku horretan espero</translation>
    </message>
    <message>
        <source>El elemento %1 no se esperaba en ese lugar: se esperaba %2</source>
        <translation>%1 elementua ez zen leku horretan espero: %2 espero zen</translation>
    </message>
    <message>
        <source>El elemento %1 no admite texto, solo otros elementos</source>
        <translation>%1 elementuak ez du testurik onartzen, beste elementu batzuk soilik</translation>
    </message>
    <message>
        <source>El elemento %1 solo admite texto, no otros elementos</source>
        <translation>%1 elementuak testua soilik onartzen du, ez beste elementurik</translation>
    </message>
    <message>
        <source>El elemento %1 lleva un atributo que no admite</source>
        <translation>%1 elementuak onartzen ez duen atributu bat darama</translation>
    </message>
    <message>
        <source>Al elemento %1 le falta un atributo obligatorio</source>
        <translation>%1 elementuari nahitaezko atributu bat falta zaio</translation>
    </message>
    <message>
        <source>El documento no cumple el esquema (error %1 del validador)</source>
        <translation>Dokumentuak ez du eskema betetzen (balidatzailearen %1 errorea)</translation>
    </message>
    <message>
        <source>El elemento %1 no cumple el esquema (error %2 del validador)</source>
        <translation>%1 elementuak ez du eskema betetzen (balidatzailearen %2 errorea)</translation>
    </message>
    <message>
        <source>No se puede leer el fichero %1</source>
        <translation>Ezin da %1 fitxategia irakurri</translation>
    </message>
    <message>
        <source>El documento no es válido.</source>
        <translation>Dokumentua ez da baliozkoa.</translation>
    </message>
    <message>
        <source>El documento no se puede leer.</source>
        <translation>Dokumentua ezin da irakurri.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Línea %2 - Posición %3</source>
        <translation>%1<byte value="xd"/>
%2. lerroa - %3. posizioa</translation>
    </message>
</context>
<context>
    <name>VentanaDimensionado</name>
    <message>
        <source>Dimensionar: %1</source>
        <translation>Dimentsionatu: %1</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Aplikatu</translation>
    </message>
    <message>
        <source>Fija</source>
        <translation>Finkoa</translation>
    </message>
    <message>
        <source>Circuito</source>
        <translation>Zirkuitua</translation>
    </message>
    <message>
        <source>In (A)</source>
        <translation>In (A)</translation>
    </message>
    <message>
        <source>Sección (mm²)</source>
        <translation>Sekzioa (mm²)</translation>
    </message>
    <message>
        <source>Conductores</source>
        <translation>Eroaleak</translation>
    </message>
    <message>
        <source>Iz (A)</source>
        <translation>Iz (A)</translation>
    </message>
    <message>
        <source>Caída (%)</source>
        <translation>Erorketa (%)</translation>
    </message>
    <message>
        <source>Icc mín. (A)</source>
        <translation>Icc min. (A)</translation>
    </message>
    <message>
        <source>Lmáx (m)</source>
        <translation>Lmax (m)</translation>
    </message>
    <message>
        <source>Decide</source>
        <translation>Erabakia</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Desegin</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Itxi</translation>
    </message>
    <message>
        <source>No dimensionable: %1</source>
        <translation>Ezin da dimentsionatu: %1</translation>
    </message>
    <message>
        <source>Propuesta de protección y sección de la línea general y de cada circuito (antes → después). Marque lo que quiere cambiar y pulse Aplicar.</source>
        <translation>Linea orokorraren eta zirkuitu bakoitzaren babes- eta sekzio-proposamena (lehen → gero). Markatu aldatu nahi duzuna eta sakatu Aplikatu.</translation>
    </message>
    <message>
        <source>Proponer curva B donde la Icc mínima no dispara la curva C</source>
        <translation>Proposatu B kurba Icc minimoak C kurba eragiten ez duen tokian</translation>
    </message>
</context>
<context>
    <name>VentanasPersonal</name>
    <message>
        <source>Opciones</source>
        <translation>Aukerak</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;Ados</translation>
    </message>
    <message>
        <source>Acepta los cambios y cierra la ventana actual</source>
        <translation>Aldaketak onartu eta uneko leihoa ixten du</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Irten</translation>
    </message>
    <message>
        <source>Cierra la ventan actual</source>
        <translation>Uneko leihoa ixten du</translation>
    </message>
</context>
<context>
    <name>frmAviso</name>
    <message>
        <source>Se está descargando la información necesaria desde la Web. Debe esperar a que finalice la descarga y se realice la actualización de la información.</source>
        <translation>Behar den informazioa webetik deskargatzen ari da. Itxaron deskarga amaitu eta informazioa eguneratu arte.</translation>
    </message>
    <message>
        <source>A continuación se actualizarán los datos descargados de la Web. Pulse el botón &apos;Aceptar&apos; para continuar con el proceso</source>
        <translation>Jarraian, webetik deskargatutako datuak eguneratuko dira. Sakatu &apos;Ados&apos; botoia prozesuarekin jarraitzeko</translation>
    </message>
    <message>
        <source>Se ha actualizado la información correctamente</source>
        <translation>Informazioa behar bezala eguneratu da</translation>
    </message>
    <message>
        <source>No se han podido aplicar todos los ficheros. Los que no se han aplicado se conservan y se aplicarán en la próxima actualización.</source>
        <translation>Ezin izan dira fitxategi guztiak aplikatu. Aplikatu ez direnak gorde egiten dira, eta hurrengo eguneratzean aplikatuko dira.</translation>
    </message>
    <message>
        <source>Actualización Web</source>
        <translation>Web bidezko eguneratzea</translation>
    </message>
    <message>
        <source>Ficheros descargados:</source>
        <translation>Deskargatutako fitxategiak:</translation>
    </message>
    <message>
        <source>Descargando el fichero:</source>
        <translation>Fitxategia deskargatzen:</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;Ados</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Utzi</translation>
    </message>
    <message>
        <source>Actualización cancelada: no se ha aplicado nada.</source>
        <translation>Eguneratzea bertan behera utzi da: ez da ezer aplikatu.</translation>
    </message>
    <message>
        <source>Su sistema está actualizado con los ficheros de la Web. No hace falta que se descargue nada.</source>
        <translation>Zure sistema eguneratuta dago webeko fitxategiekin. Ez da ezer deskargatu behar.</translation>
    </message>
    <message>
        <source>Información actualizada</source>
        <translation>Informazioa eguneratuta</translation>
    </message>
    <message>
        <source>%1. Se han descargado %2 ficheros, el máximo de una actualización; los siguientes se descargarán en la próxima.</source>
        <translation>%1. %2 fitxategi deskargatu dira, eguneratze batean gehienez deskarga daitezkeenak; hurrengoak hurrengo eguneratzean deskargatuko dira.</translation>
    </message>
    <message>
        <source>Actualizando fichero:</source>
        <translation>Fitxategia eguneratzen:</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Irten</translation>
    </message>
    <message>
        <source>No se ha podido abrir la conexión con la base de datos</source>
        <translation>Ezin izan da datu-basearekiko konexioa ireki</translation>
    </message>
    <message>
        <source>Error grave</source>
        <translation>Errore larria</translation>
    </message>
    <message>
        <source>Actualización cancelada: no se ha aplicado nada del fichero %1 ni de los siguientes, que se conservan; los anteriores quedan aplicados.</source>
        <translation>Eguneratzea bertan behera utzi da: ez da ezer aplikatu %1 fitxategitik ez hurrengoetatik, eta gorde egiten dira; aurrekoak aplikatuta geratzen dira.</translation>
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
    <name>frmCaida</name>
    <message>
        <source>Dato a Calcular</source>
        <translation>Kalkulatu beharreko datua</translation>
    </message>
    <message>
        <source>Caída de Tensión</source>
        <translation>Tentsio-erorketa</translation>
    </message>
    <message>
        <source>Sección</source>
        <translation>Sekzioa</translation>
    </message>
    <message>
        <source>Intensidad</source>
        <translation>Intentsitatea</translation>
    </message>
    <message>
        <source>Introduzca Intensidad o Potencia</source>
        <translation>Sartu intentsitatea edo potentzia</translation>
    </message>
    <message>
        <source>Potencia:</source>
        <translation>Potentzia:</translation>
    </message>
    <message>
        <source>Caída de tensión</source>
        <translation>Tentsio-erorketa</translation>
    </message>
    <message>
        <source>Trifásica</source>
        <translation>Trifasikoa</translation>
    </message>
    <message>
        <source>Monofásica</source>
        <translation>Monofasikoa</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Kalkulatu</translation>
    </message>
    <message>
        <source>Acometida</source>
        <translation>Hartunea</translation>
    </message>
    <message>
        <source>Alumbrado</source>
        <translation>Argiteria</translation>
    </message>
    <message>
        <source>Fuerza</source>
        <translation>Indarra</translation>
    </message>
    <message>
        <source>Viviendas</source>
        <translation>Etxebizitzak</translation>
    </message>
    <message>
        <source>Tensión:</source>
        <translation>Tentsioa:</translation>
    </message>
    <message>
        <source>Longitud:</source>
        <translation>Luzera:</translation>
    </message>
    <message>
        <source>Coseno de φ</source>
        <translation>φ-ren kosinua</translation>
    </message>
    <message>
        <source>Tabla de Secciones</source>
        <translation>Sekzioen taula</translation>
    </message>
    <message>
        <source>Valor recomendado</source>
        <translation>Gomendatutako balioa</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Irten</translation>
    </message>
    <message>
        <source>Cálculo de la Caída de Tensión</source>
        <translation>Tentsio-erorketaren kalkulua</translation>
    </message>
    <message>
        <source>Cálculo de la Sección</source>
        <translation>Sekzioaren kalkulua</translation>
    </message>
    <message>
        <source>Introduzca los datos necesarios y pulse el botón de &apos;Calcular&apos; para obtener la Caída de Tensión</source>
        <translation>Sartu beharrezko datuak eta sakatu &apos;Kalkulatu&apos; botoia tentsio-erorketa lortzeko</translation>
    </message>
    <message>
        <source>Introduzca los datos necesarios y pulse el botón de &apos;Calcular&apos; para obtener la Sección</source>
        <translation>Sartu beharrezko datuak eta sakatu &apos;Kalkulatu&apos; botoia sekzioa lortzeko</translation>
    </message>
    <message>
        <source>Sección:</source>
        <translation>Sekzioa:</translation>
    </message>
    <message>
        <source>Caída de Tensión:</source>
        <translation>Tentsio-erorketa:</translation>
    </message>
    <message>
        <source>Sección según cálculo:</source>
        <translation>Kalkuluaren araberako sekzioa:</translation>
    </message>
    <message>
        <source>I.M.A. según Tabla:</source>
        <translation>Taularen araberako I.M.A.:</translation>
    </message>
    <message>
        <source>Sección según Tabla:</source>
        <translation>Taularen araberako sekzioa:</translation>
    </message>
    <message>
        <source>Seleccione la Sección y pulse aquí para calcular la Intensidad Máxima Admitida mediante la Tabla de Secciones Normalizada</source>
        <translation>Hautatu sekzioa eta sakatu hemen korronte onargarri maximoa kalkulatzeko sekzio normalizatuen taularen bidez</translation>
    </message>
    <message>
        <source>Introduzca Potencia y Tensión y pulse aquí para calcular la sección mediante la Tabla de Secciones Normalizada</source>
        <translation>Sartu potentzia eta tentsioa eta sakatu hemen sekzioa kalkulatzeko sekzio normalizatuen taularen bidez</translation>
    </message>
    <message>
        <source>Potencia</source>
        <translation>Potentzia</translation>
    </message>
    <message>
        <source>Instalaciones BT</source>
        <translation>BT instalazioak</translation>
    </message>
    <message>
        <source>Sección utilizada:</source>
        <translation>Erabilitako sekzioa:</translation>
    </message>
    <message>
        <source>I. M. A. según la tabla:</source>
        <translation>Taularen araberako I. M. A.:</translation>
    </message>
    <message>
        <source>Sección a utilizar</source>
        <translation>Erabili beharreko sekzioa</translation>
    </message>
    <message>
        <source>IMA para el cálculo</source>
        <translation>Kalkulurako IMA</translation>
    </message>
</context>
<context>
    <name>frmDatosEmpleados</name>
    <message>
        <source>Datos de Empleados</source>
        <translation>Langileen datuak</translation>
    </message>
    <message>
        <source>Máximo 100 caracteres</source>
        <translation>Gehienez 100 karaktere</translation>
    </message>
    <message>
        <source>Máximo 11 caracteres</source>
        <translation>Gehienez 11 karaktere</translation>
    </message>
    <message>
        <source>Máximo 8 dígitos.Solo números</source>
        <translation>Gehienez 8 digitu. Zenbakiak soilik</translation>
    </message>
    <message>
        <source>Máximo 9 caracteres</source>
        <translation>Gehienez 9 karaktere</translation>
    </message>
    <message>
        <source>Máximo 50 caracteres</source>
        <translation>Gehienez 50 karaktere</translation>
    </message>
    <message>
        <source>Básica</source>
        <translation>Oinarrizkoa</translation>
    </message>
    <message>
        <source>Especialista</source>
        <translation>Espezialista</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Izena</translation>
    </message>
    <message>
        <source>Nº Carnet</source>
        <translation>Txartel zk.</translation>
    </message>
    <message>
        <source>Formato 99/CCBT/9999</source>
        <translation>Formatua: 99/CCBT/9999</translation>
    </message>
    <message>
        <source>NIF (sin letra)</source>
        <translation>IFZ (letrarik gabe)</translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation>Telefonoa</translation>
    </message>
    <message>
        <source>Formato 943123456</source>
        <translation>Formatua: 943123456</translation>
    </message>
    <message>
        <source>email</source>
        <translation>Posta elektronikoa</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Oficina territorial</source>
        <translation>Lurralde-bulegoa</translation>
    </message>
    <message>
        <source>No se han podido guardar los datos del instalador. No se ha guardado ningún cambio; el detalle está en el registro de errores.</source>
        <translation>Ezin izan dira instalatzailearen datuak gorde. Ez da aldaketarik gorde; xehetasuna erroreen erregistroan dago.</translation>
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
    <name>frmEmpresa</name>
    <message>
        <source>Datos de la Empresa</source>
        <translation>Enpresaren datuak</translation>
    </message>
    <message>
        <source>Máximo 44 caracteres</source>
        <translation>Gehienez 44 karaktere</translation>
    </message>
    <message>
        <source>Máximo 50 caracteres</source>
        <translation>Gehienez 50 karaktere</translation>
    </message>
    <message>
        <source>Máximo 11 caracteres</source>
        <translation>Gehienez 11 karaktere</translation>
    </message>
    <message>
        <source>Nombre/Razón Social</source>
        <translation>Izena/Izen soziala</translation>
    </message>
    <message>
        <source>Primer Apellido</source>
        <translation>Lehen abizena</translation>
    </message>
    <message>
        <source>Segundo Apellido</source>
        <translation>Bigarren abizena</translation>
    </message>
    <message>
        <source>Nº Empresa</source>
        <translation>Enpresa zk.</translation>
    </message>
    <message>
        <source>Formato 99/EIBT/9999</source>
        <translation>Formatua: 99/EIBT/9999</translation>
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
        <source>&amp;Salir</source>
        <translation>&amp;Irten</translation>
    </message>
    <message>
        <source>Cierra la ventana actual</source>
        <translation>Uneko leihoa ixten du</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errorea</translation>
    </message>
    <message>
        <source>Castellano</source>
        <translation>Gaztelania</translation>
    </message>
    <message>
        <source>Euskera</source>
        <translation>Euskara</translation>
    </message>
    <message>
        <source>Bilingüe (euskera y castellano)</source>
        <translation>Elebiduna (euskara eta gaztelania)</translation>
    </message>
    <message>
        <source>Idioma en que se proponen los documentos impresos</source>
        <translation>Inprimatutako dokumentuetarako proposatzen den hizkuntza</translation>
    </message>
    <message>
        <source>Idioma de los documentos</source>
        <translation>Dokumentuen hizkuntza</translation>
    </message>
    <message>
        <source>Los datos de la empresa se han guardado, pero no el idioma de los documentos: %1</source>
        <translation>Enpresaren datuak gorde dira, baina ez dokumentuen hizkuntza: %1</translation>
    </message>
</context>
<context>
    <name>frmInstalaciones</name>
    <message>
        <source>Datos de Instalación</source>
        <translation>Instalazioaren datuak</translation>
    </message>
    <message>
        <source>Datos Comunes</source>
        <translation>Datu komunak</translation>
    </message>
    <message>
        <source>Certific.Instalación</source>
        <translation>Instalazio-ziurtagiria</translation>
    </message>
    <message>
        <source>Memoria Técnica I</source>
        <translation>Memoria teknikoa I</translation>
    </message>
    <message>
        <source>Memoria Técnica II</source>
        <translation>Memoria teknikoa II</translation>
    </message>
    <message>
        <source>Memoria Técnica III</source>
        <translation>Memoria teknikoa III</translation>
    </message>
    <message>
        <source>Esquema</source>
        <translation>Eskema</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Aukerak</translation>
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
        <source>&amp;Salir</source>
        <translation>&amp;Irten</translation>
    </message>
    <message>
        <source>Cierra la ventana actual</source>
        <translation>Uneko leihoa ixten du</translation>
    </message>
    <message>
        <source>Letra del NIF</source>
        <translation>IFZaren letra</translation>
    </message>
    <message>
        <source>Confirme acción</source>
        <translation>Berretsi ekintza</translation>
    </message>
    <message>
        <source>Instalación eliminada</source>
        <translation>Instalazioa ezabatuta</translation>
    </message>
    <message>
        <source>Instalación modificada</source>
        <translation>Instalazioa aldatuta</translation>
    </message>
    <message>
        <source>La instalación se ha guardado, pero el NIF/CIF del titular no pasará las comprobaciones de la tramitación telemática:<byte value="xd"/>
%1</source>
        <translation>Instalazioa gorde da, baina titularraren IFZ/IFKak ez ditu tramitazio telematikoaren egiaztapenak gaindituko:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>NIF/CIF del titular</source>
        <translation>Titularraren IFZ/IFK</translation>
    </message>
    <message>
        <source>Antes de salir, es conveniente almacenar los cambios realizados. ¿Desea guardar los datos de la instalación?</source>
        <translation>Irten aurretik, komeni da egindako aldaketak gordetzea. Instalazioaren datuak gorde nahi dituzu?</translation>
    </message>
    <message>
        <source>Seleccione antes una modalidad de la lista desplegable, y luego ejecute este comando.</source>
        <translation>Hautatu lehenik modalitate bat zerrenda zabalgarrian, eta exekutatu gero agindu hau.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errorea</translation>
    </message>
</context>
<context>
    <name>frmInstaladores</name>
    <message>
        <source>Opciones</source>
        <translation>Aukerak</translation>
    </message>
    <message>
        <source>&amp;Añadir</source>
        <translation>&amp;Gehitu</translation>
    </message>
    <message>
        <source>Añade un nuevo elemento a la base de datos</source>
        <translation>Elementu berri bat gehitzen du datu-basean</translation>
    </message>
    <message>
        <source>&amp;Eliminar</source>
        <translation>&amp;Ezabatu</translation>
    </message>
    <message>
        <source>Elimina el elemento seleccionado de la Base de Datos</source>
        <translation>Hautatutako elementua datu-basetik ezabatzen du</translation>
    </message>
    <message>
        <source>&amp;Modificar</source>
        <translation>&amp;Aldatu</translation>
    </message>
    <message>
        <source>Modifica los datos del elemento seleccionado</source>
        <translation>Hautatutako elementuaren datuak aldatzen ditu</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Irten</translation>
    </message>
    <message>
        <source>Cierra la ventana actual</source>
        <translation>Uneko leihoa ixten du</translation>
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
    <name>frmPrecios</name>
    <message>
        <source>Precios</source>
        <translation>Prezioak</translation>
    </message>
    <message>
        <source>Designación</source>
        <translation>Izendapena</translation>
    </message>
    <message>
        <source>Ud</source>
        <translation>Ud.</translation>
    </message>
    <message>
        <source>Precio (€)</source>
        <translation>Prezioa (€)</translation>
    </message>
    <message>
        <source>Mano de obra (€)</source>
        <translation>Eskulana (€)</translation>
    </message>
    <message>
        <source>&amp;Añadir</source>
        <translation>&amp;Gehitu</translation>
    </message>
    <message>
        <source>&amp;Borrar</source>
        <translation>&amp;Ezabatu</translation>
    </message>
    <message>
        <source>&amp;Importar CSV...</source>
        <translation>&amp;Inportatu CSV...</translation>
    </message>
    <message>
        <source>E&amp;xportar CSV...</source>
        <translation>Es&amp;portatu CSV...</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>Gor&amp;de</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>I&amp;txi</translation>
    </message>
    <message>
        <source>%1 precios guardados</source>
        <translation>Gordetako %1 prezio</translation>
    </message>
    <message>
        <source>No se pueden leer los precios: %1</source>
        <translation>Ezin dira prezioak irakurri: %1</translation>
    </message>
    <message>
        <source>Fila %1</source>
        <translation>%1. errenkada</translation>
    </message>
    <message>
        <source>No se han guardado los precios. %1</source>
        <translation>Ez dira prezioak gorde. %1</translation>
    </message>
    <message>
        <source>Importar precios</source>
        <translation>Inportatu prezioak</translation>
    </message>
    <message>
        <source>Se han importado %1 precios.</source>
        <translation>%1 prezio inportatu dira.</translation>
    </message>
    <message>
        <source>Exportar precios</source>
        <translation>Esportatu prezioak</translation>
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
    <name>frmTabla</name>
    <message>
        <source>Tabla de Secciones</source>
        <translation>Sekzioen taula</translation>
    </message>
    <message>
        <source>Intensidad Máxima Admisible según la Tabla de Secciones</source>
        <translation>Korronte onargarri maximoa sekzioen taularen arabera</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;Ados</translation>
    </message>
    <message>
        <source>Selecciona el valor elegido</source>
        <translation>Hautatutako balioa aukeratzen du</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Itxi</translation>
    </message>
    <message>
        <source>Cierra la ventana actual</source>
        <translation>Leiho hau ixten du</translation>
    </message>
</context>
<context>
    <name>frmTecnicos</name>
    <message>
        <source>Datos de Técnicos Titulados</source>
        <translation>Teknikari tituludunen datuak</translation>
    </message>
    <message>
        <source>Máximo 100 caracteres</source>
        <translation>Gehienez 100 karaktere</translation>
    </message>
    <message>
        <source>Máximo 50 caracteres</source>
        <translation>Gehienez 50 karaktere</translation>
    </message>
    <message>
        <source>Máximo 15 caracteres</source>
        <translation>Gehienez 15 karaktere</translation>
    </message>
    <message>
        <source>Máximo 75 Caracteres</source>
        <translation>Gehienez 75 karaktere</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Izena</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titulua</translation>
    </message>
    <message>
        <source>Nº Colegiado</source>
        <translation>Elkargokide zk.</translation>
    </message>
    <message>
        <source>Colegio Oficial</source>
        <translation>Elkargo ofiziala</translation>
    </message>
    <message>
        <source>No se han podido guardar los datos del técnico. No se ha guardado ningún cambio; el detalle está en el registro de errores.</source>
        <translation>Ezin izan dira teknikariaren datuak gorde. Ez da aldaketarik gorde; xehetasuna erroreen erregistroan dago.</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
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
        <translation>Zirkuituak|I |Mon/Tri|Potentz. |Tentsioa |Intentsit.|Eroale kop. |Sekzioa | Isolamendua |&lt;Instal. mota |I.M.A. |C/C PIA |Luzera |T. erorketa</translation>
    </message>
    <message>
        <source>Circuitos|Alumb./Fuer. |Mon/Tri|Potenc. |Tensión |Intensid.|NºCond. |Sección | Aislamiento |&lt;Tipo inst. |I.M.A. |C/C PIA |Longitud |C. Tensión</source>
        <translation>Zirkuituak|Argit./Indar. |Mon/Tri|Potentz. |Tentsioa |Intentsit.|Eroale kop. |Sekzioa | Isolamendua |&lt;Instal. mota |I.M.A. |C/C PIA |Luzera |T. erorketa</translation>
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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
<context>
    <name>Documentos</name>
    <message>
        <source>Certificado de Dirección de Obra</source>
        <translation>Obra-zuzendaritzaren ziurtagiria</translation>
    </message>
    <message>
        <source>CERTIFICADO DE DIRECCIÓN DE OBRA</source>
        <translation>OBRA-ZUZENDARITZAREN ZIURTAGIRIA</translation>
    </message>
    <message>
        <source>Instalación eléctrica de baja tensión ejecutada según proyecto</source>
        <translation>Proiektuaren arabera egindako behe-tentsioko instalazio elektrikoa</translation>
    </message>
    <message>
        <source>TITULAR DE LA INSTALACIÓN</source>
        <translation>INSTALAZIOAREN TITULARRA</translation>
    </message>
    <message>
        <source>EMPLAZAMIENTO DE LA INSTALACIÓN</source>
        <translation>INSTALAZIOAREN KOKALEKUA</translation>
    </message>
    <message>
        <source>CARACTERÍSTICAS DE LA INSTALACIÓN</source>
        <translation>INSTALAZIOAREN EZAUGARRIAK</translation>
    </message>
    <message>
        <source>DIRECTOR DE OBRA (TÉCNICO TITULADO COMPETENTE)</source>
        <translation>OBRA-ZUZENDARIA (TEKNIKARI TITULATU ESKUDUNA)</translation>
    </message>
    <message>
        <source>Nombre y apellidos</source>
        <translation>Izen-abizenak</translation>
    </message>
    <message>
        <source>Titulación</source>
        <translation>Titulazioa</translation>
    </message>
    <message>
        <source>Colegio oficial</source>
        <translation>Elkargo ofiziala</translation>
    </message>
    <message>
        <source>Nº de colegiado</source>
        <translation>Elkargokide-zk.</translation>
    </message>
    <message>
        <source>EMPRESA INSTALADORA E INSTALADOR AUTORIZADO</source>
        <translation>ENPRESA INSTALATZAILEA ETA INSTALATZAILE BAIMENDUA</translation>
    </message>
    <message>
        <source>OBSERVACIONES</source>
        <translation>OHARRAK</translation>
    </message>
    <message>
        <source>Se adjunta documento</source>
        <translation>Agiria eransten da</translation>
    </message>
    <message>
        <source>CERTIFICACIÓN</source>
        <translation>ZIURTAPENA</translation>
    </message>
    <message>
        <source>El técnico titulado que suscribe CERTIFICA que la instalación descrita se ha ejecutado bajo su dirección, de acuerdo con el proyecto y sus modificaciones, y con las prescripciones del Reglamento Electrotécnico para Baja Tensión y sus Instrucciones Técnicas Complementarias.</source>
        <translation>Izenpetzen duen teknikari titulatuak ZIURTATZEN DU deskribatutako instalazioa bere zuzendaritzapean egin dela, proiektuaren eta haren aldaketen arabera, eta Behe Tentsiorako Erregelamendu Elektroteknikoaren eta haren jarraibide tekniko osagarrien aginduen arabera.</translation>
    </message>
    <message>
        <source>Lugar y fecha</source>
        <translation>Tokia eta data</translation>
    </message>
    <message>
        <source>Firma del director de obra</source>
        <translation>Obra-zuzendariaren sinadura</translation>
    </message>
    <message>
        <source>Visado del colegio oficial</source>
        <translation>Elkargo ofizialaren ikus-onespena</translation>
    </message>
    <message>
        <source>Certificado de Instalación Eléctrica de Baja Tensión</source>
        <translation>Behe Tentsioko Instalazio Elektrikoaren Ziurtagiria</translation>
    </message>
    <message>
        <source>CERTIFICADO DE INSTALACIÓN ELÉCTRICA DE BAJA TENSIÓN</source>
        <translation>BEHE TENTSIOKO INSTALAZIO ELEKTRIKOAREN ZIURTAGIRIA</translation>
    </message>
    <message>
        <source>Instalaciones sujetas al Reglamento Electrotécnico para Baja Tensión</source>
        <translation>Behe Tentsiorako Erregelamendu Elektroteknikoaren mende dauden instalazioak</translation>
    </message>
    <message>
        <source>CUPS (código universal del punto de suministro)</source>
        <translation>CUPS (hornidura-puntuaren kode unibertsala)</translation>
    </message>
    <message>
        <source>Empresa suministradora</source>
        <translation>Enpresa hornitzailea</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Taldea</translation>
    </message>
    <message>
        <source>Tipo de instalación</source>
        <translation>Instalazio mota</translation>
    </message>
    <message>
        <source>Uso</source>
        <translation>Erabilera</translation>
    </message>
    <message>
        <source>Descripción del uso</source>
        <translation>Erabileraren deskribapena</translation>
    </message>
    <message>
        <source>Superficie (m²)</source>
        <translation>Azalera (m²)</translation>
    </message>
    <message>
        <source>Tensión (V)</source>
        <translation>Tentsioa (V)</translation>
    </message>
    <message>
        <source>Otra</source>
        <translation>Beste bat</translation>
    </message>
    <message>
        <source>Resistencia de tierra (Ω)</source>
        <translation>Lurrerako erresistentzia (Ω)</translation>
    </message>
    <message>
        <source>Potencia prevista (W)</source>
        <translation>Aurreikusitako potentzia (W)</translation>
    </message>
    <message>
        <source>Suministro complementario (W)</source>
        <translation>Hornidura osagarria (W)</translation>
    </message>
    <message>
        <source>Descripción del suministro complementario</source>
        <translation>Hornidura osagarriaren deskribapena</translation>
    </message>
    <message>
        <source>Reglamento aplicado</source>
        <translation>Aplikatutako erregelamendua</translation>
    </message>
    <message>
        <source>Documentación técnica</source>
        <translation>Dokumentazio teknikoa</translation>
    </message>
    <message>
        <source>Memoria Técnica de Diseño</source>
        <translation>Diseinuko memoria teknikoa</translation>
    </message>
    <message>
        <source>Proyecto</source>
        <translation>Proiektua</translation>
    </message>
    <message>
        <source>INSTALACIONES COMPRENDIDAS EN EDIFICIOS COMPLETOS</source>
        <translation>ERAIKIN OSOETAKO INSTALAZIOAK</translation>
    </message>
    <message>
        <source>Tipo de uso</source>
        <translation>Erabilera mota</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Deskribapena</translation>
    </message>
    <message>
        <source>Potencia instalada (kW)</source>
        <translation>Potentzia instalatua (kW)</translation>
    </message>
    <message>
        <source>El instalador autorizado que suscribe, en nombre de la empresa instaladora indicada, CERTIFICA que la instalación descrita ha sido ejecutada de acuerdo con las prescripciones del Reglamento Electrotécnico para Baja Tensión y sus Instrucciones Técnicas Complementarias y con la documentación técnica indicada, y que ha sido verificada con resultado satisfactorio.</source>
        <translation>Izenpetzen duen instalatzaile baimenduak, adierazitako enpresa instalatzailearen izenean, ZIURTATZEN DU deskribatutako instalazioa Behe Tentsiorako Erregelamendu Elektroteknikoaren eta haren jarraibide tekniko osagarrien aginduen arabera eta adierazitako dokumentazio teknikoaren arabera egin dela, eta emaitza onarekin egiaztatu dela.</translation>
    </message>
    <message>
        <source>Lugar de entrega de la documentación y fecha</source>
        <translation>Dokumentazioa entregatzeko tokia eta data</translation>
    </message>
    <message>
        <source>Firma del instalador autorizado</source>
        <translation>Instalatzaile baimenduaren sinadura</translation>
    </message>
    <message>
        <source>Sello de la empresa instaladora</source>
        <translation>Enpresa instalatzailearen zigilua</translation>
    </message>
    <message>
        <source>CUADRO RESUMEN DE CIRCUITOS</source>
        <translation>ZIRKUITUEN LABURPEN-TAULA</translation>
    </message>
    <message>
        <source>Hoja [NumPagina]</source>
        <translation>[NumPagina]. orria</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Fases</source>
        <translation>Faseak</translation>
    </message>
    <message>
        <source>Intens. (A)</source>
        <translation>Intent. (A)</translation>
    </message>
    <message>
        <source>Nº cond.</source>
        <translation>Eroale kop.</translation>
    </message>
    <message>
        <source>Sección (mm²)</source>
        <translation>Sekzioa (mm²)</translation>
    </message>
    <message>
        <source>Aislam. (V)</source>
        <translation>Isolam. (V)</translation>
    </message>
    <message>
        <source>Tipo inst.</source>
        <translation>Mota</translation>
    </message>
    <message>
        <source>I.M.A. (A)</source>
        <translation>I.M.A. (A)</translation>
    </message>
    <message>
        <source>C/C PIA (A)</source>
        <translation>C/C PIA (A)</translation>
    </message>
    <message>
        <source>Long. (m)</source>
        <translation>Luz. (m)</translation>
    </message>
    <message>
        <source>C. tensión (%)</source>
        <translation>T.e. (%)</translation>
    </message>
    <message>
        <source>C. tensión (V)</source>
        <translation>T.e. (V)</translation>
    </message>
    <message>
        <source>Acometida general</source>
        <translation>Hartune orokorra</translation>
    </message>
    <message>
        <source>Lín. gral. alimentación o deriv. individual</source>
        <translation>Elik.-linea orok. edo banakako deribazioa</translation>
    </message>
    <message>
        <source>cos φ: acometida [Memoria.CosAcometida] · línea general [Memoria.CosLinea] · alumbrado [Memoria.CosAlumbrado] · fuerza [Memoria.CosFuerza] · derivación individual [Memoria.CosDerivacion].</source>
        <translation>cos φ: hartunea [Memoria.CosAcometida] · linea orokorra [Memoria.CosLinea] · argiteria [Memoria.CosAlumbrado] · indarra [Memoria.CosFuerza] · banakako deribazioa [Memoria.CosDerivacion].</translation>
    </message>
    <message>
        <source>Tipos de instalación: A conductores aislados H07 bajo tubo aislante flexible corrugado; B bajo tubo aislante rígido en montaje superficial; C canalización prefabricada; D [Memoria.Abrev1]; E [Memoria.Abrev2]; F [Memoria.Abrev3]</source>
        <translation>Instalazio motak: A eroale isolatuak H07, hodi isolatzaile malgu korrugatuaren barruan; B hodi isolatzaile zurrunaren barruan, gainazaleko muntaketan; C aurrez fabrikatutako kanalizazioa; D [Memoria.Abrev1]; E [Memoria.Abrev2]; F [Memoria.Abrev3]</translation>
    </message>
    <message>
        <source>BLOQUE 1 · INSTALACIONES INDUSTRIALES, AGRARIAS O DE SERVICIOS</source>
        <translation>1. BLOKEA · INDUSTRIA-, NEKAZARITZA- EDO ZERBITZU-INSTALAZIOAK</translation>
    </message>
    <message>
        <source>Circuito</source>
        <translation>Zirkuitua</translation>
    </message>
    <message>
        <source>Alumb./ Fuer.</source>
        <translation>Argit./ Indarra</translation>
    </message>
    <message>
        <source>Mon/Tri</source>
        <translation>Mono/Tri</translation>
    </message>
    <message>
        <source>Potencia (W)</source>
        <translation>Pot. (W)</translation>
    </message>
    <message>
        <source>Tens. (V)</source>
        <translation>Tent. (V)</translation>
    </message>
    <message>
        <source>Secc. (mm²)</source>
        <translation>Sekz. (mm²)</translation>
    </message>
    <message>
        <source>C.d.t. (%)</source>
        <translation>T.e. (%)</translation>
    </message>
    <message>
        <source>BLOQUE 2 · DERIVACIONES INDIVIDUALES</source>
        <translation>2. BLOKEA · BANAKAKO DERIBAZIOAK</translation>
    </message>
    <message>
        <source>BLOQUE 3 · VIVIENDAS TIPO</source>
        <translation>3. BLOKEA · ETXEBIZITZA MOTAK</translation>
    </message>
    <message>
        <source>BLOQUE 4 · SERVICIOS COMUNES</source>
        <translation>4. BLOKEA · ZERBITZU KOMUNAK</translation>
    </message>
    <message>
        <source>ESQUEMA UNIFILAR</source>
        <translation>ESKEMA UNIFILARRA</translation>
    </message>
    <message>
        <source>FIRMA</source>
        <translation>SINADURA</translation>
    </message>
    <message>
        <source>El autor de la memoria declara que la instalación descrita se ha diseñado de acuerdo con el Reglamento Electrotécnico para Baja Tensión y sus Instrucciones Técnicas Complementarias.</source>
        <translation>Memoriaren egileak adierazten du deskribatutako instalazioa Behe Tentsiorako Erregelamendu Elektroteknikoaren eta haren jarraibide tekniko osagarrien arabera diseinatu dela.</translation>
    </message>
    <message>
        <source>Lugar y fecha de la memoria</source>
        <translation>Memoriaren tokia eta data</translation>
    </message>
    <message>
        <source>Autor de la memoria</source>
        <translation>Memoriaren egilea</translation>
    </message>
    <message>
        <source>Firma del autor</source>
        <translation>Egilearen sinadura</translation>
    </message>
    <message>
        <source>MEMORIA TÉCNICA DE DISEÑO</source>
        <translation>DISEINUKO MEMORIA TEKNIKOA</translation>
    </message>
    <message>
        <source>Instalación eléctrica de baja tensión (ITC-BT-04)</source>
        <translation>Behe-tentsioko instalazio elektrikoa (ITC-BT-04)</translation>
    </message>
    <message>
        <source>DATOS GENERALES</source>
        <translation>DATU OROKORRAK</translation>
    </message>
    <message>
        <source>Empresa instaladora · Nº de empresa</source>
        <translation>Enpresa instalatzailea · Enpresa-zk.</translation>
    </message>
    <message>
        <source>Instalador autorizado · Nº de carné</source>
        <translation>Instalatzaile baimendua · Txartel-zk.</translation>
    </message>
    <message>
        <source>Memoria realizada por</source>
        <translation>Memoria egin duena</translation>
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
        <source>Técnico titulado · Titulación · Nº colegiado</source>
        <translation>Teknikari titulatua · Titulazioa · Elkargokide-zk.</translation>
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
        <source>ACOMETIDA (según información de la empresa suministradora)</source>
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
        <source>Material</source>
        <translation>Materiala</translation>
    </message>
    <message>
        <source>C.G.P. O C.C. DE SEGURIDAD</source>
        <translation>C.G.P. EDO SEGURTASUNEKO C.C.</translation>
    </message>
    <message>
        <source>Intensidad base fusibles (A)</source>
        <translation>Fusible-oinarriaren intentsitatea (A)</translation>
    </message>
    <message>
        <source>Intensidad cartucho fusibles (A)</source>
        <translation>Fusible-kartutxoaren intentsitatea (A)</translation>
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
        <source>PUESTA A TIERRA</source>
        <translation>LURRERAKO KONEXIOA</translation>
    </message>
    <message>
        <source>Situación</source>
        <translation>Kokapena</translation>
    </message>
    <message>
        <source>Electrodos</source>
        <translation>Elektrodoak</translation>
    </message>
    <message>
        <source>PROTECCIÓN MAGNETOTÉRMICA / DIFERENCIAL</source>
        <translation>BABES MAGNETOTERMIKOA / DIFERENTZIALA</translation>
    </message>
    <message>
        <source>Línea de enlace (mm² Cu)</source>
        <translation>Lotura-linea (mm² Cu)</translation>
    </message>
    <message>
        <source>Línea principal (mm² Cu)</source>
        <translation>Linea nagusia (mm² Cu)</translation>
    </message>
    <message>
        <source>Int. gral. automático (A) · Icc (kA)</source>
        <translation>Eteng. orok. autom. (A) · Icc (kA)</translation>
    </message>
    <message>
        <source>Int. diferencial (A) · Sensibilidad (mA)</source>
        <translation>Eteng. diferentziala (A) · Sentikortasuna (mA)</translation>
    </message>
    <message>
        <source>Nº de instalaciones individuales finales</source>
        <translation>Azken banako instalazioen kopurua</translation>
    </message>
    <message>
        <source>Presupuesto total (€)</source>
        <translation>Aurrekontua guztira (€)</translation>
    </message>
    <message>
        <source>PREVISIÓN DE CARGAS</source>
        <translation>KARGEN AURREIKUSPENA</translation>
    </message>
    <message>
        <source>EDIFICIOS DE VIVIENDAS</source>
        <translation>ETXEBIZITZA-ERAIKINAK</translation>
    </message>
    <message>
        <source>Tarifa nocturna</source>
        <translation>Gaueko tarifa</translation>
    </message>
    <message>
        <source>Grado de electrificación</source>
        <translation>Elektrifikazio-maila</translation>
    </message>
    <message>
        <source>Nº viviendas</source>
        <translation>Etxebizitza kop.</translation>
    </message>
    <message>
        <source>Sup. unitaria (m²)</source>
        <translation>Unitateko azal. (m²)</translation>
    </message>
    <message>
        <source>Demanda máx./vivienda (W)</source>
        <translation>Eskari max./etxeb. (W)</translation>
    </message>
    <message>
        <source>Total viviendas (W)</source>
        <translation>Etxebizitzak guztira (W)</translation>
    </message>
    <message>
        <source>Total servicios generales (W)</source>
        <translation>Zerbitzu orokorrak guztira (W)</translation>
    </message>
    <message>
        <source>Ascensores (W)</source>
        <translation>Igogailuak (W)</translation>
    </message>
    <message>
        <source>Alumbrado escaleras (W)</source>
        <translation>Eskaileretako argiteria (W)</translation>
    </message>
    <message>
        <source>Otros servicios (W)</source>
        <translation>Beste zerbitzu batzuk (W)</translation>
    </message>
    <message>
        <source>Locales: superficie (m²)</source>
        <translation>Lokalak: azalera (m²)</translation>
    </message>
    <message>
        <source>Potencia específica (W/m²)</source>
        <translation>Potentzia espezifikoa (W/m²)</translation>
    </message>
    <message>
        <source>Total locales y oficinas (W)</source>
        <translation>Lokalak eta bulegoak guztira (W)</translation>
    </message>
    <message>
        <source>CARGAS TOTALES PREVISTAS EN EL EDIFICIO (W)</source>
        <translation>ERAIKINEAN AURREIKUSITAKO KARGAK GUZTIRA (W)</translation>
    </message>
    <message>
        <source>EDIFICIOS DE OFICINAS O ESTABLECIMIENTOS INDUSTRIALES</source>
        <translation>BULEGO-ERAIKINAK EDO INDUSTRIA-ESTABLEZIMENDUAK</translation>
    </message>
    <message>
        <source>Nº total oficinas</source>
        <translation>Bulego kop. guztira</translation>
    </message>
    <message>
        <source>Superficie oficinas (m²)</source>
        <translation>Bulegoen azalera (m²)</translation>
    </message>
    <message>
        <source>Demanda máx. oficinas (W)</source>
        <translation>Bulegoen eskari max. (W)</translation>
    </message>
    <message>
        <source>Nº estab. industriales</source>
        <translation>Industria-estab. kop.</translation>
    </message>
    <message>
        <source>Superficie estab. (m²)</source>
        <translation>Estab. azalera (m²)</translation>
    </message>
    <message>
        <source>Demanda máx. estab. (W)</source>
        <translation>Estab. eskari max. (W)</translation>
    </message>
    <message>
        <source>Otras cargas</source>
        <translation>Beste karga batzuk</translation>
    </message>
    <message>
        <source>INSTALACIONES INDUSTRIALES, AGRARIAS Y DE SERVICIOS</source>
        <translation>INDUSTRIA-, NEKAZARITZA- ETA ZERBITZU-INSTALAZIOAK</translation>
    </message>
    <message>
        <source>Alumbrado: denominación</source>
        <translation>Argiteria: izena</translation>
    </message>
    <message>
        <source>Fuerza: denominación</source>
        <translation>Indarra: izena</translation>
    </message>
    <message>
        <source>POTENCIA TOTAL (W)</source>
        <translation>POTENTZIA GUZTIRA (W)</translation>
    </message>
    <message>
        <source>MEMORIA DESCRIPTIVA</source>
        <translation>MEMORIA DESKRIBATZAILEA</translation>
    </message>
    <message>
        <source>Solicitud de Puesta en Servicio</source>
        <translation>Zerbitzuan jartzeko eskaera</translation>
    </message>
    <message>
        <source>SOLICITUD DE PUESTA EN SERVICIO</source>
        <translation>ZERBITZUAN JARTZEKO ESKAERA</translation>
    </message>
    <message>
        <source>Instalación eléctrica de baja tensión</source>
        <translation>Behe-tentsioko instalazio elektrikoa</translation>
    </message>
    <message>
        <source>Delegación territorial de [Instalaciones.LugarCertificado]</source>
        <translation>Lurralde-ordezkaritza: [Instalaciones.LugarCertificado]</translation>
    </message>
    <message>
        <source>SOLICITANTE (TITULAR DE LA INSTALACIÓN)</source>
        <translation>ESKATZAILEA (INSTALAZIOAREN TITULARRA)</translation>
    </message>
    <message>
        <source>DATOS DEL SUMINISTRO</source>
        <translation>HORNIDURAREN DATUAK</translation>
    </message>
    <message>
        <source>DOCUMENTACIÓN QUE SE ACOMPAÑA</source>
        <translation>ERANSTEN DEN DOKUMENTAZIOA</translation>
    </message>
    <message>
        <source>Certificado de instalación</source>
        <translation>Instalazioaren ziurtagiria</translation>
    </message>
    <message>
        <source>Proyecto y certificado de dirección de obra</source>
        <translation>Proiektua eta obra-zuzendaritzaren ziurtagiria</translation>
    </message>
    <message>
        <source>Certificado de inspección inicial (si procede)</source>
        <translation>Hasierako ikuskapenaren ziurtagiria (hala badagokio)</translation>
    </message>
    <message>
        <source>SOLICITUD</source>
        <translation>ESKAERA</translation>
    </message>
    <message>
        <source>El titular que suscribe SOLICITA la puesta en servicio de la instalación descrita, para lo cual presenta la documentación indicada, y declara que son ciertos los datos que figuran en esta solicitud.</source>
        <translation>Izenpetzen duen titularrak deskribatutako instalazioa zerbitzuan jartzea ESKATZEN DU; horretarako, adierazitako dokumentazioa aurkezten du, eta eskaera honetako datuak egiazkoak direla adierazten du.</translation>
    </message>
    <message>
        <source>Firma del titular o de su representante</source>
        <translation>Titularraren edo haren ordezkariaren sinadura</translation>
    </message>
    <message>
        <source>Registro de entrada</source>
        <translation>Sarrera-erregistroa</translation>
    </message>
    <message>
        <source>Departamento de Industria</source>
        <translation>Industria Saila</translation>
    </message>
    <message>
        <source>Dirección de Energía, Minas y Administración Industrial</source>
        <translation>Energia, Meategi eta Industria Administrazioko Zuzendaritza</translation>
    </message>
    <message>
        <source>Reglamento Electrotécnico para Baja Tensión</source>
        <translation>Behe Tentsiorako Erregelamendu Elektroteknikoa</translation>
    </message>
    <message>
        <source>(Real Decreto 842/2002)</source>
        <translation>(842/2002 Errege Dekretua)</translation>
    </message>
    <message>
        <source>Nº interno de la instalación</source>
        <translation>Instalazioaren barne-zenbakia</translation>
    </message>
    <message>
        <source>CUPS</source>
        <translation>CUPS</translation>
    </message>
    <message>
        <source>Calle, número, escalera, piso, puerta</source>
        <translation>Kalea, zenbakia, eskailera, solairua, atea</translation>
    </message>
    <message>
        <source>Localidad</source>
        <translation>Herria</translation>
    </message>
    <message>
        <source>Municipio</source>
        <translation>Udalerria</translation>
    </message>
    <message>
        <source>Territorio</source>
        <translation>Lurraldea</translation>
    </message>
    <message>
        <source>Código postal</source>
        <translation>Posta-kodea</translation>
    </message>
    <message>
        <source>Empresa instaladora (nombre o razón social)</source>
        <translation>Enpresa instalatzailea (izena edo sozietate-izena)</translation>
    </message>
    <message>
        <source>Nº de empresa instaladora</source>
        <translation>Enpresa instalatzailearen zk.</translation>
    </message>
    <message>
        <source>Instalador autorizado (nombre y apellidos)</source>
        <translation>Instalatzaile baimendua (izen-abizenak)</translation>
    </message>
    <message>
        <source>NIF</source>
        <translation>IFZ</translation>
    </message>
    <message>
        <source>Nº de carné</source>
        <translation>Txartel-zk.</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Modalidades (códigos)</source>
        <translation>Modalitateak (kodeak)</translation>
    </message>
    <message>
        <source>Teléfono / correo electrónico</source>
        <translation>Telefonoa / helbide elektronikoa</translation>
    </message>
    <message>
        <source>Nombre y apellidos o razón social</source>
        <translation>Izen-abizenak edo sozietate-izena</translation>
    </message>
    <message>
        <source>NIF / CIF</source>
        <translation>IFZ / IFK</translation>
    </message>
    <message>
        <source>Domicilio (calle, número)</source>
        <translation>Helbidea (kalea, zenbakia)</translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation>Telefonoa</translation>
    </message>
    <message>
        <source>Representante</source>
        <translation>Ordezkaria</translation>
    </message>
    <message>
        <source>NIF del representante</source>
        <translation>Ordezkariaren IFZ</translation>
    </message>
    <message>
        <source>nº</source>
        <translation>zk.</translation>
    </message>
    <message>
        <source>esc.</source>
        <translation>esk.</translation>
    </message>
    <message>
        <source>piso</source>
        <translation>solairua</translation>
    </message>
    <message>
        <source>puerta</source>
        <translation>atea</translation>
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
        <source>Cálculos justificativos</source>
        <translation>Justifikazio-kalkuluak</translation>
    </message>
    <message>
        <source>ANEXO: CÁLCULOS JUSTIFICATIVOS</source>
        <translation>ERANSKINA: JUSTIFIKAZIO-KALKULUAK</translation>
    </message>
    <message>
        <source>Cortocircuitos, protecciones y puesta a tierra</source>
        <translation>Zirkuitulaburrak, babesak eta lurrerako konexioa</translation>
    </message>
    <message>
        <source>Instalación nº %1</source>
        <translation>%1 zk. instalazioa</translation>
    </message>
    <message>
        <source>MÉTODO</source>
        <translation>METODOA</translation>
    </message>
    <message>
        <source>Método simplificado para una red de impedancia desconocida: &lt;b&gt;Icc = 0,8 · U / R&lt;/b&gt;. El factor 0,8 representa todo lo que queda aguas arriba de la C.G.P.; la acometida es de la empresa distribuidora y no se cuenta.</source>
        <translation>Inpedantzia ezezaguneko sare baterako metodo sinplifikatua: &lt;b&gt;Icc = 0,8 · U / R&lt;/b&gt;. 0,8 faktoreak C.G.P.-tik gora dagoen guztia adierazten du; hartunea enpresa banatzailearena da, eta ez da kontuan hartzen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Icc máxima&lt;/b&gt; (al principio de cada cuadro, para el poder de corte): U = 230 V y &lt;b&gt;R = Σ ρ20 · L / S&lt;/b&gt;, la resistencia del conductor de fase desde la C.G.P. hasta el cuadro (la línea general de alimentación y la derivación individual más corta de las que lo alimentan), con ρ a 20 °C: cobre 1/56 y aluminio 1/35 Ω·mm²/m. Cuando la empresa distribuidora indica la Icc en la C.G.P., R suma delante 0,8 · 230 / Icc, de modo que en la C.G.P. resulta la indicada.</source>
        <translation>&lt;b&gt;Icc maximoa&lt;/b&gt; (koadro bakoitzaren hasieran, etete-ahalmenerako): U = 230 V eta &lt;b&gt;R = Σ ρ20 · L / S&lt;/b&gt;, fase-eroalearen erresistentzia C.G.P.-tik koadroraino (elikadura-linea orokorra eta koadroa elikatzen duten banakako deribazioetatik laburrena), ρ 20 °C-an: kobrea 1/56 eta aluminioa 1/35 Ω·mm²/m. Enpresa banatzaileak C.G.P.-ko Icc adierazten duenean, R-ri 0,8 · 230 / Icc gehitzen zaio aurretik, eta horrela C.G.P.-n adierazitakoa ateratzen da.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Icc mínima&lt;/b&gt; (al final de cada circuito, para el disparo): el bucle sobre la línea general de alimentación, la derivación individual más larga de las que alimentan el cuadro y el circuito, con ρ a la temperatura máxima del aislamiento (termoplástico, 750 V: cobre 1/48, aluminio 1/30; termoestable, 0,6/1 kV: cobre 1/44, aluminio 1/28). Con neutro: &lt;b&gt;0,8 · 230 / Σ ρ · L · (1/S + 1/Sn)&lt;/b&gt; (Sn, sección del neutro: la de fase salvo que la fórmula indique otra, como «3x150+1x95»); trifásico sin neutro («3x6+T»): falta entre fases, &lt;b&gt;0,8 · 400 / Σ ρ · L · (2/S)&lt;/b&gt;. El material es el de cada conductor: cobre salvo que se elija aluminio o la fórmula termine en «Al».</source>
        <translation>&lt;b&gt;Icc minimoa&lt;/b&gt; (zirkuitu bakoitzaren amaieran, eragiterako): begizta elikadura-linea orokorraren, koadroa elikatzen duten banakako deribazioetatik luzeenaren eta zirkuituaren gainean, ρ isolamenduaren tenperatura maximoan (termoplastikoa, 750 V: kobrea 1/48, aluminioa 1/30; termoegonkorra, 0,6/1 kV: kobrea 1/44, aluminioa 1/28). Neutroarekin: &lt;b&gt;0,8 · 230 / Σ ρ · L · (1/S + 1/Sn)&lt;/b&gt; (Sn, neutroaren sekzioa: fasearena, formulak beste bat adierazten ez badu, «3x150+1x95» bezala); neutrorik gabeko trifasikoa («3x6+T»): faseen arteko akatsa, &lt;b&gt;0,8 · 400 / Σ ρ · L · (2/S)&lt;/b&gt;. Materiala eroale bakoitzarena da: kobrea, aluminioa aukeratzen ez bada edo formula «Al»-rekin amaitzen ez bada.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Comprobaciones:&lt;/b&gt; 1) poder de corte de los dispositivos de cada cuadro ≥ su Icc máxima (y ≥ 4,5 kA); 2) Icc mínima ≥ k · In, con k = 5 (curva B), 10 (curva C) y 20 (curva D), o ≥ la corriente que funde el fusible gG en 5 s (16 A: 65; 20: 85; 25: 110; 32: 150; 40: 190; 50: 250; 63: 320; 80: 425; 100: 580; 125: 715; 160: 950; 200: 1250; 250: 1650; 315: 2200; 400: 2840 A), también para los fusibles de la C.G.P. sobre la línea general; longitud máxima protegida de cada circuito Lmáx = (0,8 · U / Idisparo − R aguas arriba) / (ρ · (1/S + 1/Sn)), o (ρ · 2/S) sin neutro; 3) sobrecarga: Ib ≤ In ≤ Iz para interruptores automáticos, Ib ≤ In ≤ 0,9 · Iz para fusibles gG (Ib = P / U en los circuitos de vivienda y en las derivaciones individuales a la potencia de su grado); 4) puesta a tierra: Rt · IΔn ≤ 24 V (instalaciones de viviendas y cuadros de locales húmedos) o 50 V.</source>
        <translation>&lt;b&gt;Egiaztapenak:&lt;/b&gt; 1) koadro bakoitzeko gailuen etete-ahalmena ≥ haren Icc maximoa (eta ≥ 4,5 kA); 2) Icc minimoa ≥ k · In, non k = 5 (B kurba), 10 (C kurba) eta 20 (D kurba), edo ≥ gG fusiblea 5 s-an urtzen duen korrontea (16 A: 65; 20: 85; 25: 110; 32: 150; 40: 190; 50: 250; 63: 320; 80: 425; 100: 580; 125: 715; 160: 950; 200: 1250; 250: 1650; 315: 2200; 400: 2840 A), baita C.G.P.-ko fusibleetarako ere linea orokorraren gainean; zirkuitu bakoitzak babesten duen luzera maximoa Lmax = (0,8 · U / Ieragite − R goragoan) / (ρ · (1/S + 1/Sn)), edo (ρ · 2/S) neutrorik gabe; 3) gainkarga: Ib ≤ In ≤ Iz etengailu automatikoetan, Ib ≤ In ≤ 0,9 · Iz gG fusibleetan (Ib = P / U etxebizitzako zirkuituetan eta banakako deribazioetan, haien mailako potentzian); 4) lurrerako konexioa: Rt · IΔn ≤ 24 V (etxebizitzetako instalazioak eta toki hezeetako koadroak) edo 50 V.</translation>
    </message>
    <message>
        <source>Un dato que falta se señala con la casilla o columna que hay que llenar; ninguna comprobación se da por correcta sin su cifra. Los valores marcados con * son los tomados por defecto: poder de corte 6 kA, sensibilidad 30 mA, interruptor de curva C (fusible gG en las derivaciones individuales).</source>
        <translation>Falta den datu bat bete beharreko laukiarekin edo zutabearekin adierazten da; egiaztapen bat ere ez da zuzentzat ematen bere zifrarik gabe. * ikurra duten balioak lehenetsitakoak dira: etete-ahalmena 6 kA, sentikortasuna 30 mA, C kurbako etengailua (gG fusiblea banakako deribazioetan).</translation>
    </message>
    <message>
        <source>Línea General de Alimentación</source>
        <translation>Elikadura-linea orokorra</translation>
    </message>
    <message>
        <source>Derivación Individual</source>
        <translation>Banakako deribazioa</translation>
    </message>
    <message>
        <source>LÍNEA GENERAL</source>
        <translation>LINEA OROKORRA</translation>
    </message>
    <message>
        <source>R fase 20 °C (Ω)</source>
        <translation>Fasearen R 20 °C-an (Ω)</translation>
    </message>
    <message>
        <source>Ib (A)</source>
        <translation>Ib (A)</translation>
    </message>
    <message>
        <source>Fusibles C.G.P. In (A)</source>
        <translation>C.G.P.-ko fusibleak In (A)</translation>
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
        <source>Fusión 5 s (A)</source>
        <translation>Urtzea 5 s-an (A)</translation>
    </message>
    <message>
        <source>Lmáx (m)</source>
        <translation>Lmax (m)</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Emaitza</translation>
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
        <source>Icc máx. (kA)</source>
        <translation>Icc max. (kA)</translation>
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
        <source>memoria</source>
        <translation>memoria</translation>
    </message>
    <message>
        <source>fusibles</source>
        <translation>fusibleak</translation>
    </message>
    <message>
        <source>CIRCUITOS</source>
        <translation>ZIRKUITUAK</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>Zk.</translation>
    </message>
    <message>
        <source>Protección</source>
        <translation>Babesa</translation>
    </message>
    <message>
        <source>In (A)</source>
        <translation>In (A)</translation>
    </message>
    <message>
        <source>Idisparo (A)</source>
        <translation>Ieragite (A)</translation>
    </message>
    <message>
        <source>Tensión de contacto admisible: %1 V.</source>
        <translation>Kontaktu-tentsio onargarria: %1 V.</translation>
    </message>
    <message>
        <source>Diferencial menos sensible: %1 mA; resistencia de tierra máxima: %2 / %3 = %4 Ω.</source>
        <translation>Sentikortasun txikieneko diferentziala: %1 mA; lurrerako erresistentzia maximoa: %2 / %3 = %4 Ω.</translation>
    </message>
    <message>
        <source>Resistencia de tierra de la instalación: %1 Ω.</source>
        <translation>Instalazioaren lurrerako erresistentzia: %1 Ω.</translation>
    </message>
    <message>
        <source>La resistencia de tierra de la instalación no está indicada.</source>
        <translation>Instalazioaren lurrerako erresistentzia ez dago adierazita.</translation>
    </message>
    <message>
        <source>RESULTADO</source>
        <translation>EMAITZA</translation>
    </message>
    <message>
        <source>No hay circuitos que calcular.</source>
        <translation>Ez dago kalkulatu beharreko zirkuiturik.</translation>
    </message>
    <message>
        <source>Todas las comprobaciones son correctas.</source>
        <translation>Egiaztapen guztiak zuzenak dira.</translation>
    </message>
    <message>
        <source>Relación de materiales</source>
        <translation>Materialen zerrenda</translation>
    </message>
    <message>
        <source>RELACIÓN DE MATERIALES</source>
        <translation>MATERIALEN ZERRENDA</translation>
    </message>
    <message>
        <source>Filas de origen: L línea general o derivación individual, CGP caja general de protección, P protección del cuadro de la memoria; I Instalaciones, D Derivaciones Individuales, V Viviendas Tipo (%1 vivienda), S Servicios Comunes, con el número de fila. Merma: %2 % de cables y tubos.</source>
        <translation>Jatorrizko errenkadak: L elikadura-linea orokorra edo banakako deribazioa, CGP babeserako kutxa orokorra, P memoriako koadroaren babesa; I instalazioak, D banakako deribazioak, V etxebizitza motak (%1 etxebizitza), S zerbitzu komunak, errenkadaren zenbakiarekin. Galera: kableen eta hodien % %2.</translation>
    </message>
    <message>
        <source>Filas de origen: L línea general o derivación individual, CGP caja general de protección, P protección del cuadro de la memoria; I Instalaciones, D Derivaciones Individuales, V Viviendas Tipo (%1 viviendas), S Servicios Comunes, con el número de fila. Merma: %2 % de cables y tubos.</source>
        <translation>Jatorrizko errenkadak: L elikadura-linea orokorra edo banakako deribazioa, CGP babeserako kutxa orokorra, P memoriako koadroaren babesa; I instalazioak, D banakako deribazioak, V etxebizitza motak (%1 etxebizitza), S zerbitzu komunak, errenkadaren zenbakiarekin. Galera: kableen eta hodien % %2.</translation>
    </message>
    <message>
        <source>MATERIALES POR APARTADO</source>
        <translation>MATERIALAK ATALKA</translation>
    </message>
    <message>
        <source>Apartado</source>
        <translation>Atala</translation>
    </message>
    <message>
        <source>Designación</source>
        <translation>Izendapena</translation>
    </message>
    <message>
        <source>Ud</source>
        <translation>Unit.</translation>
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
        <source>Filas</source>
        <translation>Errenkadak</translation>
    </message>
    <message>
        <source>Total cables</source>
        <translation>Kableak guztira</translation>
    </message>
    <message>
        <source>TOTALES Y PRESUPUESTO</source>
        <translation>GUZTIZKOAK ETA AURREKONTUA</translation>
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
        <source>sin precio</source>
        <translation>preziorik gabe</translation>
    </message>
    <message>
        <source>Materiales</source>
        <translation>Materialak</translation>
    </message>
    <message>
        <source>Mano de obra</source>
        <translation>Eskulana</translation>
    </message>
    <message>
        <source>Presupuesto (sin IVA)</source>
        <translation>Aurrekontua (BEZik gabe)</translation>
    </message>
    <message>
        <source>IVA %1 %</source>
        <translation>BEZa % %1</translation>
    </message>
    <message>
        <source>Total con IVA</source>
        <translation>Guztira, BEZa barne</translation>
    </message>
    <message>
        <source>%1 líneas sin precio no están en el importe.</source>
        <translation>Preziorik gabeko %1 lerro ez daude zenbatekoan.</translation>
    </message>
    <message>
        <source>NO SE HA PODIDO CONTAR</source>
        <translation>EZIN IZAN DA ZENBATU</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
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
        <translation> Isolamendua </translation>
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
        <translation>ARGIZTAPENA</translation>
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
        <translation>Argiztapena</translation>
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
        <translation>Lurrerako konexioa: %1 mA-ko diferentzialarekin eta %2 V-rekin, lurreko erresistentziak ezin du %3 Ω gainditu (instalazioak %4 Ω ditu).
</translation>
    </message>
    <message>
        <source>Puesta a tierra: con el diferencial de %1 mA y %2 V, la resistencia de tierra no puede pasar de %3 Ω.
</source>
        <translation>Lurrerako konexioa: %1 mA-ko diferentzialarekin eta %2 V-rekin, lurreko erresistentziak ezin du %3 Ω gainditu.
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
    <name>VentanaDimensionado</name>
    <message>
        <source>Dimensionar: %1</source>
        <translation>Dimentsionatu: %1</translation>
    </message>
    <message>
        <source>Propuesta de protección y sección de cada circuito (antes → después). Marque los circuitos que quiere cambiar y pulse Aplicar.</source>
        <translation>Zirkuitu bakoitzaren babes- eta sekzio-proposamena (lehen → gero). Markatu aldatu nahi dituzun zirkuituak eta sakatu Aplikatu.</translation>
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
        <translation>Argiztapena</translation>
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
</TS>

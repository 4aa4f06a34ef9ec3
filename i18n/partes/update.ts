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
</TS>

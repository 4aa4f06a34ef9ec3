<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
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
</TS>

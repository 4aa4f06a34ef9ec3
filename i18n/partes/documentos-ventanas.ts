<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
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
</context>
<context>
    <name>frmEmpresa</name>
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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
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
</TS>

-- Schema of the installation database (BD/Voltrix.mdb, an SQLite file).
-- Column order is part of the format: several tables are read and written by
-- ordinal (a form's box n is column n). Booleans are stored as -1 (true) / 0.
-- Dates are ISO text (yyyy-MM-dd).

-- One row per installation. Ordinals 1-39 and 57-63 are read and written by position.
CREATE TABLE Instalaciones (
  idInstalacion INTEGER PRIMARY KEY AUTOINCREMENT,
  NombreTitular TEXT,
  Apellido1 TEXT,
  Apellido2 TEXT,
  Domicilio TEXT,
  Telefono TEXT,
  Nif TEXT,
  Localidad TEXT,
  Municipio TEXT,
  CPTitular TEXT,
  Representante TEXT,
  dni TEXT,
  Emplazamiento TEXT,
  Portal TEXT,
  Bis TEXT,
  Escalera TEXT,
  Piso TEXT,
  Puerta TEXT,
  LocalidadInstalacion TEXT,
  MunicipioInstalacion TEXT,
  CPInstalacion TEXT,
  Descripcion TEXT,
  Superficie TEXT,
  Tension TEXT,
  EmpresaSuministradora TEXT,
  SumNormal TEXT,
  SumComp TEXT,
  DescSum TEXT,
  Desc1 TEXT,
  Desc2 TEXT,
  Desc3 TEXT,
  Desc4 TEXT,
  Desc5 TEXT,
  Pot1 TEXT,
  Pot2 TEXT,
  Pot3 TEXT,
  Resistencia TEXT,
  LugarCertificado TEXT,
  NumGarajes TEXT,
  Modalidad TEXT,
  Territorio TEXT,
  TerritorioInstalacion TEXT,
  Instalador INTEGER,
  tipo TEXT,
  numerotipo INTEGER,
  NumeroSubTipo INTEGER,
  Fecha DATE,
  RBT2002 BOOLEAN NOT NULL DEFAULT 0,
  RBT1973 BOOLEAN NOT NULL DEFAULT 0,
  Proyecto BOOLEAN NOT NULL DEFAULT 0,
  Memoria BOOLEAN NOT NULL DEFAULT 0,
  Observaciones TEXT,
  Adjunto BOOLEAN NOT NULL DEFAULT 0,
  Tension400 BOOLEAN NOT NULL DEFAULT 0,
  Tension230 BOOLEAN NOT NULL DEFAULT 0,
  TensionOtra BOOLEAN NOT NULL DEFAULT 0,
  CUPS TEXT(20),
  PortalTit TEXT(6),
  CODPROVTIT INTEGER,
  CODPROVINS INTEGER,
  CODMUNITIT INTEGER,
  CODLOCALTIT INTEGER,
  CODMUNIINS INTEGER,
  CODLOCALINS INTEGER,
  CODSUMINISTRADORA TEXT(11),
  CodigoUso INTEGER,
  IdCalle1 INTEGER,
  IdCalle2 INTEGER,
  TipoUso1 TEXT,
  TipoUso2 TEXT,
  TipoUso3 TEXT,
  tension1 TEXT,
  tension2 TEXT,
  tension3 TEXT,
  ForzarMemoria BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX Instalaciones_Fecha ON Instalaciones (Fecha);

-- Buildings grid rows of an installation: ordinals 2-15 are the 14 grid cells.
CREATE TABLE Pisos (
  idInstalacion INTEGER NOT NULL,
  Idfila INTEGER NOT NULL,
  Celda0 TEXT,
  Celda1 TEXT,
  Celda2 TEXT,
  Celda3 TEXT,
  Celda4 TEXT,
  Celda5 TEXT,
  Celda6 TEXT,
  Celda7 TEXT,
  Celda8 TEXT,
  Celda9 TEXT,
  Celda10 TEXT,
  Celda11 TEXT,
  Celda12 TEXT,
  Celda13 TEXT,
  TipoUso TEXT,
  Tension TEXT
);
CREATE INDEX Pisos_Instalacion ON Pisos (idInstalacion, Idfila);

-- Technical memory, one row per installation: ordinal n (1-84) is the memory box n.
CREATE TABLE Memoria (
  idInstalacion INTEGER NOT NULL,
  Tension TEXT,
  potencia TEXT,
  MemoPor TEXT,
  Puntocon TEXT,
  Tipocon TEXT,
  Seccion TEXT,
  Material TEXT,
  TipoCC TEXT,
  InBase TEXT,
  InCartucho TEXT,
  TipoLinea TEXT,
  SeccionL TEXT,
  MaterialL TEXT,
  TipoMM TEXT,
  Situacion TEXT,
  IGA TEXT,
  ICC TEXT,
  id TEXT,
  Sensibilidad TEXT,
  TipoPT TEXT,
  Electrodos TEXT,
  LineaEnlace TEXT,
  LineaPrincipal TEXT,
  LugarEntrega TEXT,
  Presupuesto TEXT,
  NumViv1 TEXT,
  Sup1 TEXT,
  Demanda1 TEXT,
  NumViv2 TEXT,
  Sup2 TEXT,
  Demanda2 TEXT,
  TotalViviendas TEXT,
  Ascensores TEXT,
  Escaleras TEXT,
  Otros TEXT,
  TotalServicios TEXT,
  SuperfLocales TEXT,
  PotenLocales TEXT,
  TotalLocales TEXT,
  CargasTotales TEXT,
  Oficinas TEXT,
  SupOficinas TEXT,
  demandaofici TEXT,
  Estab TEXT,
  SupEstab TEXT,
  demandaestab TEXT,
  ascensores2 TEXT,
  escaleras2 TEXT,
  otros2 TEXT,
  Descripcion TEXT,
  pototros TEXT,
  cargas2 TEXT,
  InsIndFin TEXT,
  Intens1 TEXT,
  Intens2 TEXT,
  Conduc1 TEXT,
  Conduc2 TEXT,
  Seccion1 TEXT,
  Seccion2 TEXT,
  Aislam1 TEXT,
  Aislam2 TEXT,
  Tipo1 TEXT,
  Tipo2 TEXT,
  ima1 TEXT,
  ima2 TEXT,
  Cpia1 TEXT,
  Cpia2 TEXT,
  Long1 TEXT,
  Long2 TEXT,
  Caida1 TEXT,
  Caida2 TEXT,
  Abrev1 TEXT,
  Abrev2 TEXT,
  Abrev3 TEXT,
  fase1 TEXT,
  fase2 TEXT,
  CosAcometida TEXT,
  CosLinea TEXT,
  CosAlumbrado TEXT,
  CosFuerza TEXT,
  CosDerivacion TEXT,
  CircuitoVisor TEXT,
  Caida1v TEXT,
  Caida2V TEXT,
  FechaMemoria DATE,
  Tecnico INTEGER,
  Grado1 TEXT,
  Grado2 TEXT,
  RealTecnico BOOLEAN NOT NULL DEFAULT 0,
  RealInstal BOOLEAN NOT NULL DEFAULT 0,
  Mate INTEGER,
  Nocturna1 BOOLEAN NOT NULL DEFAULT 0,
  MemoriaDescriptiva TEXT,
  CircuitoJPG BLOB,
  OtraMemoPor TEXT(30),
  OtraPtaTierra TEXT(12),
  OtroPuntoConexion TEXT(10),
  OtroTipoLGA TEXT(10),
  OtroTipoAcom TEXT(10),
  Recuadro INTEGER,
  CircuitoGIF BLOB
);
CREATE UNIQUE INDEX Memoria_Instalacion ON Memoria (idInstalacion);

-- Loads grid: ordinal 4*(r-1)+c+1 is row r (1-9), column c (0-3).
CREATE TABLE Cargas (
  idinstalacion INTEGER NOT NULL,
  C1 TEXT,
  C2 TEXT,
  C3 TEXT,
  C4 TEXT,
  C5 TEXT,
  C6 TEXT,
  C7 TEXT,
  C8 TEXT,
  C9 TEXT,
  C10 TEXT,
  C11 TEXT,
  C12 TEXT,
  C13 TEXT,
  C14 TEXT,
  C15 TEXT,
  C16 TEXT,
  C17 TEXT,
  C18 TEXT,
  C19 TEXT,
  C20 TEXT,
  C21 TEXT,
  C22 TEXT,
  C23 TEXT,
  C24 TEXT,
  C25 TEXT,
  C26 TEXT,
  C27 TEXT,
  C28 TEXT,
  C29 TEXT,
  C30 TEXT,
  C31 TEXT,
  C32 TEXT,
  C33 TEXT,
  C34 TEXT,
  C35 TEXT,
  C36 TEXT,
  Total TEXT
);
CREATE UNIQUE INDEX Cargas_Instalacion ON Cargas (idinstalacion);

-- Rows of the four circuit grids.
CREATE TABLE CuadroResumen (
  idNumero INTEGER PRIMARY KEY AUTOINCREMENT,
  idInstalacion INTEGER NOT NULL,
  Bloque INTEGER,
  Pagina INTEGER,
  Descripcion TEXT,
  AlumFuer TEXT,
  MonTri TEXT,
  c1 TEXT,
  c2 TEXT,
  c3 TEXT,
  c4 TEXT,
  c5 TEXT,
  c6 TEXT,
  c7 TEXT,
  c8 TEXT,
  c9 TEXT,
  c10 TEXT,
  C11 TEXT,
  C12 TEXT
);
CREATE INDEX CuadroResumen_Instalacion ON CuadroResumen (idInstalacion, Bloque);

-- The version stamp of each installation: every save of an existing
-- installation adds one, and is refused when the stamp is no longer the one
-- its form read (another desk saved it meanwhile).
CREATE TABLE Versiones (
  idInstalacion INTEGER NOT NULL,
  Version INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX Versiones_Instalacion ON Versiones (idInstalacion);

-- What the short-circuit and protection calculations need beyond the memory:
-- Bloque 0 / Circuito 0 the installation (IccRed: kA the distributor states
-- at the C.G.P.); Bloque 1-4 / Circuito 0 the board of a block (PoderCorte
-- kA, Sensibilidad mA); Bloque 1-4 / Circuito n the device of the block's
-- row n ("B", "C", "D" or "gG"). Empty values take the defaults. Material:
-- "Cu" or "Al" chosen for a row (empty: the formula's); Alimenta: the board
-- a branch line (Bloque 2) feeds (1 premises, 3 dwellings, 4 common
-- services, 9 other; empty: proposed from its name); Humedos: -1 when a
-- board serves damp places (24 V). The last three were added later: older
-- databases get them at start.
CREATE TABLE Protecciones (
  idInstalacion INTEGER NOT NULL,
  Bloque INTEGER NOT NULL,
  Circuito INTEGER NOT NULL,
  Dispositivo TEXT(10),
  PoderCorte TEXT(10),
  Sensibilidad TEXT(10),
  IccRed TEXT(10),
  Material TEXT(10),
  Alimenta INTEGER,
  Humedos INTEGER
);
CREATE UNIQUE INDEX Protecciones_Circuito ON Protecciones (idInstalacion, Bloque, Circuito);

-- The firm's price list: a designation of the materials list, its unit
-- ("m" or "ud"), the unit price and the labour per metre or unit (euros).
CREATE TABLE Precios (
  Designacion TEXT(120) NOT NULL,
  Unidad TEXT(5),
  Precio DOUBLE,
  ManoObra DOUBLE
);
CREATE UNIQUE INDEX Precios_Designacion ON Precios (Designacion);

-- The firm: a single row. Ordinals 0-3 by position.
CREATE TABLE Empresa (
  Nombre TEXT(44),
  Apellido1 TEXT(50),
  Apellido2 TEXT(50),
  NumeroEmpresa TEXT(12),
  FechaActualizacion DATE,
  UltimaActualizacion TEXT(5),
  DireccionWeb TEXT(255)
);

-- Installers of the firm (ordinals 1-5 by position); deleting only deactivates.
CREATE TABLE Empleados (
  idempleado INTEGER PRIMARY KEY AUTOINCREMENT,
  Nombre TEXT(100),
  numCarne TEXT(12),
  Telefono TEXT(9),
  email TEXT(100),
  Delegacion TEXT(50),
  Nif TEXT(9),
  CatBasica BOOLEAN NOT NULL DEFAULT 0,
  CatEspec BOOLEAN NOT NULL DEFAULT 0,
  Activo BOOLEAN NOT NULL DEFAULT -1
);

-- Qualified technicians (ordinals 1-4 by position).
CREATE TABLE Tecnicos (
  idtecnico INTEGER PRIMARY KEY AUTOINCREMENT,
  Nombre TEXT(100),
  Titulacion TEXT(50),
  NumColegiado TEXT(15),
  Colegio TEXT(75),
  Activo BOOLEAN NOT NULL DEFAULT -1
);

-- Reference tables (refreshed by the reference-data update).
CREATE TABLE PROVINCIA (
  CODPROVINC TEXT,
  NOMPROVINC TEXT,
  CODCOMAUT TEXT
);
CREATE INDEX PROVINCIA_Codigo ON PROVINCIA (CODPROVINC);
CREATE TABLE MUNICIPIO (
  CODPROVINC TEXT,
  CODMUNICIP TEXT,
  NOMMUNICIP TEXT,
  CODPOSTNUM TEXT
);
CREATE INDEX MUNICIPIO_Provincia ON MUNICIPIO (CODPROVINC);
CREATE INDEX MUNICIPIO_Codigo ON MUNICIPIO (CODPROVINC, CODMUNICIP);
CREATE TABLE LOCALIDAD (
  CODPROVINC TEXT,
  CODMUNICIP TEXT,
  CODLOCALID TEXT,
  NOMLOCALID TEXT
);
CREATE INDEX LOCALIDAD_Municipio ON LOCALIDAD (CODPROVINC, CODMUNICIP);
CREATE INDEX LOCALIDAD_Codigo ON LOCALIDAD (CODPROVINC, CODMUNICIP, CODLOCALID);
CREATE TABLE CALLES (
  IdProvincia INTEGER,
  IdMunicipio INTEGER,
  IdLocalidad INTEGER,
  IdCalle INTEGER,
  Calle TEXT,
  Tipo TEXT
);
CREATE INDEX CALLES_Localidad ON CALLES (IdProvincia, IdMunicipio, IdLocalidad);
CREATE INDEX CALLES_Calle ON CALLES (IdProvincia, IdMunicipio, IdLocalidad, IdCalle);
CREATE TABLE SUMINISTRADORA (
  idSuministradora INTEGER,
  C8_CODSUMPROV_CODSUMNUM TEXT(11),
  C8_SOCNOMBRE TEXT
);
CREATE INDEX SUMINISTRADORA_Codigo ON SUMINISTRADORA (C8_CODSUMPROV_CODSUMNUM);
CREATE TABLE Categorias (
  CodigoTipo TEXT,
  Tipo TEXT,
  NumeroTipo INTEGER
);
CREATE INDEX Categorias_Codigo ON Categorias (CodigoTipo);
CREATE TABLE TiposInstalacion (
  LETRAGRUPO TEXT,
  CODIGOTIPO TEXT,
  CODIGOUSO TEXT,
  DESCRIPCION TEXT,
  VALORD TEXT,
  VALORH TEXT,
  COMPARA TEXT,
  RESTRIC TEXT,
  MTD TEXT,
  PROY TEXT,
  OCA TEXT,
  NumeroTipo INTEGER
);
CREATE INDEX TiposInstalacion_Codigo ON TiposInstalacion (LETRAGRUPO, CODIGOTIPO);
CREATE TABLE Usos (
  LETRAGRUPO TEXT,
  CODIGOTIPO INTEGER,
  CODIGOUSO TEXT,
  DESCRIPCION TEXT,
  NUMEROTIPO INTEGER
);
CREATE INDEX Usos_Codigo ON Usos (LETRAGRUPO, CODIGOTIPO, CODIGOUSO);
CREATE TABLE DescripcionTipos (
  Codigo INTEGER,
  Descripcion TEXT,
  NumeroTipo INTEGER,
  CodigoTipo TEXT,
  CodigoSubTipo TEXT
);
CREATE TABLE Secciones (
  Seccion TEXT
);

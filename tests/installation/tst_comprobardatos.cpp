// Checks of the general data: NIF letter, key filters, leave-box checks and
// the numbered list of ComprobarDatos.

#include "Entorno.h"
#include "installation/ComprobarDatos.h"
#include "installation/LetraNif.h"

#include <QtTest>

using namespace FiltrosInstalacion;

// Qt Test runs each private slot as a test function, and for a slot with a matching _data slot it
// runs it once per data row, reading the columns back with QFETCH.
class TestComprobarDatos : public QObject {
    Q_OBJECT

    // A form that passes every check.
    static DatosComprobacion completo()
    {
        // A default DatosComprobacion fails the check, as formularioVacioListaLosFallosNumerados
        // shows, so this sets only what the eleven numbered failures ask for, and the
        // fallosSueltos cases each break one thing on top of it.
        DatosComprobacion d;
        d.territorio = d.municipio = d.localidad = true;
        d.territorioInstalacion = d.municipioInstalacion = d.localidadInstalacion = true;
        d.suministradora = d.uso = true;
        // Nine telephone digits and five postal-code digits, matching the lengths comprobarSalida
        // demands of boxes 5, 9 and 20.
        d.cajas[5] = QStringLiteral("944123456");
        d.cajas[9] = QStringLiteral("48001");
        d.cajas[20] = QStringLiteral("48005");
        return d;
    }

private slots:
    void letraNif_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("letra");
        // The expected letters follow the remainder of the number divided by 23. For example,
        // 12345678 = 23·536768 + 14, and remainder 14 gives Z.
        QTest::newRow("12345678") << 12345678 << "Z";
        QTest::newRow("resto 0") << 23 << "T";
        QTest::newRow("resto 22") << 22 << "E";
        // Here 1234567 = 23·53676 + 19, so the remainder is 19 and the letter is L.
        QTest::newRow("siete cifras") << 1234567 << "L";
        QTest::newRow("99999999") << 99999999 << "R";
    }
    // Both letter functions must give the same letter for valid numbers, and neither may leave a
    // warning in e.avisos.
    void letraNif()
    {
        QFETCH(int, numero);
        QFETCH(QString, letra);
        Entorno e(false);
        QCOMPARE(LetraNif(numero), letra);
        QCOMPARE(LetraNifSinAviso(numero), letra);
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    // The two functions differ only on an invalid number: both return an empty string for 0, but
    // only LetraNif records a warning.
    void letraNifDeCeroAvisa()
    {
        Entorno e(false);
        QCOMPARE(LetraNifSinAviso(0), QString());
        QVERIFY(e.avisos.vistos.isEmpty());
        // This call comes after the silent one so the count of exactly one warning belongs to
        // LetraNif alone.
        QCOMPARE(LetraNif(0), QString());
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.ultimo()->texto,
                 QStringLiteral("No se puede calcular la letra con un DNI incorrecto"));
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Error en DNI"));
        QCOMPARE(e.avisos.ultimo()->icono, Icono::Exclamacion);
    }

    // Each row names a box, characters typing must let in, and characters it must refuse. The
    // string "\b" is backspace, so deleting stays possible in every filtered box.
    void filtrosDeTeclas_data()
    {
        QTest::addColumn<int>("caja");
        QTest::addColumn<QString>("aceptadas");
        QTest::addColumn<QString>("rechazadas");
        for (int caja : {5, 9, 11, 20, 22, 23, 25, 26, 38})
            QTest::addRow("cifras %d", caja) << caja << "0123456789\b"
                                             << "aA,.- ";
        // Box 6 takes digits and letters of either case, yet refuses ñ and Ñ along with
        // punctuation.
        QTest::newRow("nif 6") << 6 << "0189AZaz\b"
                               << ",.- ñÑ";
        // Power boxes take the decimal comma but refuse the period.
        for (int caja : {33, 34, 35, 36, kCajaPotenciaPiso})
            QTest::addRow("potencia %d", caja) << caja << "0129,\b"
                                               << "a.- ";
        // Box 1 is free text: anything listed passes, including the apostrophe, ñ and ª, and
        // nothing is expected to be refused.
        QTest::newRow("libre 1") << 1 << "aZ9'ñ ª"
                                 << "";
    }
    void filtrosDeTeclas()
    {
        QFETCH(int, caja);
        QFETCH(QString, aceptadas);
        QFETCH(QString, rechazadas);
        for (QChar c : aceptadas)
            QVERIFY2(teclaAceptada(caja, c), qPrintable(QString(c)));
        for (QChar c : rechazadas)
            QVERIFY2(!teclaAceptada(caja, c), qPrintable(QString(c)));
        // These floor-filter checks do not depend on the row, so they run once per row. U+00AA and
        // U+00BA are the ordinal indicators ª and º.
        QVERIFY(!teclaPisoAceptada(QChar(0x00AA)));
        QVERIFY(!teclaPisoAceptada(QChar(0x00BA)));
        QVERIFY(teclaPisoAceptada(QLatin1Char('a')));
    }

    void salidaDeCaja_data()
    {
        QTest::addColumn<int>("caja");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("correcto");
        QTest::addColumn<QString>("queda");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("seleccionar");
        const QString cp = "El código postal debe tener cinco dígitos. Corrija el error antes de seguir";
        const QString tel = "El teléfono debe tener nueve dígitos. Corrija el error antes de seguir";
        const QString nif = "Introduzca 8 dígitos para el NIF. La letra se calcula automáticamente.";
        const QString coma = "La máximo que puede introducir son cinco dígitos y una coma.";
        const QString mayor =
            "El valor introducido no puede ser superior a 99999 . Corrija el valor antes de seguir.";
        // Title and seleccionar are compared only for rejected text, so on accepted rows those
        // columns are unused.
        QTest::newRow("cp 4 cifras") << 9 << "4800" << false << "4800" << cp << "Valor incorrecto" << true;
        QTest::newRow("cp vacio") << 20 << "" << true << ""
                                  << ""
                                  << "" << false;
        QTest::newRow("cp 5 cifras") << 20 << "48005" << true << "48005"
                                     << ""
                                     << "" << false;
        QTest::newRow("telefono corto")
            << 5 << "94412345" << false << "94412345" << tel << "Valor incorrecto" << true;
        // NIF length failures have the title "Error" and do not select the text, unlike the postal
        // code and telephone failures.
        QTest::newRow("nif corto") << 11 << "1234567" << false << "1234567" << nif << "Error" << false;
        QTest::newRow("nif 6 corto") << 6 << "B123" << false << "B123" << nif << "Error" << false;
        QTest::newRow("nif bien") << 6 << "B1234567" << true << "B1234567"
                                  << ""
                                  << "" << false;
        // The text is rounded to two decimals, 12345,678 to 12345,68, and is still rejected
        // because it keeps more than five whole digits.
        QTest::newRow("potencia redondeada")
            << kCajaPotenciaPiso << "12345,678" << false << "12345,68" << coma << "Valor incorrecto" << true;
        QTest::newRow("potencia 6 cifras")
            << 33 << "123456" << false << "123456" << mayor << "Valor incorrecto" << true;
        // Rounding alone does not reject: 12,345 becomes 12,35 and is accepted.
        QTest::newRow("potencia decimales buena") << 34 << "12,345" << true << "12,35"
                                                  << ""
                                                  << "Valor incorrecto" << true;
        // 99999,999 rounds to 100000, which is over the 99999 limit. This shows the limit is
        // checked after rounding.
        QTest::newRow("potencia que redondea a 100000")
            << 33 << "99999,999" << false << "100000" << mayor << "Valor incorrecto" << true;
        QTest::newRow("potencia 99999") << 36 << "99999" << true << "99999"
                                        << ""
                                        << "Valor incorrecto" << true;
    }
    // Pasted text keeps what typing would have let in.
    void textoPegado_data()
    {
        QTest::addColumn<int>("caja");
        QTest::addColumn<QString>("pegado");
        QTest::addColumn<QString>("queda");
        // Pasting runs the same per-box filter as typing: the minus sign and the letters are
        // dropped, leaving 25.
        QTest::newRow("potencia") << 25 << "-25abc"
                                  << "25";
        QTest::newRow("teléfono con guiones") << 5 << "944-12 34 56"
                                              << "944123456";
        // Box 6 also uppercases, so b becomes B, while the dash and dots are removed.
        QTest::newRow("nif en minúsculas") << 6 << "b-48.123.456"
                                           << "B48123456";
        QTest::newRow("potencia con coma") << 33 << "12,5 kW"
                                           << "12,5";
        // In free box 1, the tab and newline are removed, but the apostrophe is kept.
        QTest::newRow("salto de línea") << 1 << "Ana\tO'Brien\n"
                                        << "AnaO'Brien";
        QTest::newRow("libre") << 21 << "Taller nº 2"
                               << "Taller nº 2";
    }
    void textoPegado()
    {
        QFETCH(int, caja);
        QFETCH(QString, pegado);
        QFETCH(QString, queda);
        QCOMPARE(filtrarTexto(caja, pegado), queda);
        // The floor filter drops ª and º but keeps digits, letters, commas and spaces.
        QCOMPARE(filtrarTextoPiso(QStringLiteral("1ª planta, 2º")), QStringLiteral("1 planta, 2"));
    }

    // The holder's NIF with a wrong check letter names the right one.
    void letraDelNifDelTitular_data()
    {
        // The NIF as typed, with its check letter last, is followed by the letter it should carry.
        QTest::addColumn<QString>("nif");
        QTest::addColumn<QString>("correcta"); // empty: no warning
        QTest::newRow("nif bien") << "12345678Z"
                                  << "";
        QTest::newRow("nif mal") << "12345678A"
                                 << "Z";
        // Leading zeros do not change the number: 00000023 is 23, remainder 0, letter T.
        QTest::newRow("nif con cero delante") << "00000023B"
                                              << "T";
        QTest::newRow("nie X bien") << "X1234567L"
                                    << "";
        QTest::newRow("nie X mal") << "X1234567A"
                                   << "L";
        // The NIE prefixes X, Y and Z stand for 0, 1 and 2. So Y1234567 is checked as 11234567 =
        // 23·488459 + 10, which gives X.
        QTest::newRow("nie Y mal") << "Y1234567A"
                                   << "X";
        QTest::newRow("nie Z mal") << "Z1234567A"
                                   << "R";
        // A NIF starting with B, one with no letter, and an NIE with eight digits after the prefix
        // all expect no warning at all.
        QTest::newRow("cif") << "B48123456"
                             << "";
        QTest::newRow("sin letra") << "12345678"
                                   << "";
        QTest::newRow("nie de 8 cifras") << "X12345678A"
                                         << "";
    }
    void letraDelNifDelTitular()
    {
        QFETCH(QString, nif);
        QFETCH(QString, correcta);
        const QString aviso = avisoLetraNif(nif);
        // An empty expected letter means avisoLetraNif must return an empty string.
        if (correcta.isEmpty()) {
            QCOMPARE(aviso, QString());
            return;
        }
        // The warning must name the correct letter followed by a period, and must quote the NIF as
        // entered.
        QVERIFY2(aviso.contains(QStringLiteral("le corresponde la letra ") + correcta + QLatin1Char('.')),
                 qPrintable(aviso));
        QVERIFY(aviso.contains(nif));
    }

    // comprobarSalida returns the text the box keeps (possibly rounded), whether it is accepted,
    // and the message to show. It is the only function tested here that rewrites the text.
    void salidaDeCaja()
    {
        QFETCH(int, caja);
        QFETCH(QString, texto);
        QFETCH(bool, correcto);
        QFETCH(QString, queda);
        QFETCH(QString, mensaje);
        QFETCH(QString, titulo);
        QFETCH(bool, seleccionar);
        const ComprobacionSalida r = comprobarSalida(caja, texto);
        QCOMPARE(r.correcto, correcto);
        QCOMPARE(r.texto, queda);
        QCOMPARE(r.mensaje, mensaje);
        // On failure, the title, the choice to select the text, and the exclamation icon are
        // checked too.
        if (!correcto) {
            QCOMPARE(r.titulo, titulo);
            QCOMPARE(r.seleccionar, seleccionar);
            QCOMPARE(r.icono, Icono::Exclamacion);
        }
    }

    void formularioVacioListaLosFallosNumerados()
    {
        DatosComprobacion d;
        // With nothing filled, all eleven checks fail in form order. The lines are joined by
        // "\r\n" after a heading and numbered from 1 with "N- ".
        const ResultadoComprobacion r = ComprobarDatos(d);
        QVERIFY(!r.correcto);
        const QStringList lineas = r.mensaje.split(QStringLiteral("\r\n"));
        const QStringList esperado = {
            "Para que la teletramitación con la Web del Departamento de Industria sea correcta, se han de "
            "cumplimentar los siguientes datos incorrectos:",
            "1- Seleccione el Territorio o Provincia del Titular de la Instalación",
            "2- Seleccione el Municipio del Titular de la Instalación",
            "3- Seleccione la Localidad del Titular de la Instalación",
            "4- Debe introducir el Código Postal del Titular de la Instalación",
            "5- Debe introducir el Teléfono del Titular de la Instalación",
            "6- Seleccione el Territorio o Provincia de la Instalación",
            "7- Seleccione el Municipio de la Instalación",
            "8- Seleccione la Localidad de la Instalación",
            "9- Debe introducir el Código Postal de la Instalación",
            "10- Debe seleccionar una Empresa Suministradora de la lista.",
            "11- Debe introducir el uso de la instalación, en el recuadro a la derecha de la lista de usos.",
        };
        QCOMPARE(lineas, esperado);
        QCOMPARE(tituloComprobarDatos(), QStringLiteral("Errores en entrada de datos"));
        // A complete form passes with an empty message, which fallosSueltos relies on when it
        // splits the message.
        QVERIFY(ComprobarDatos(completo()).correcto);
        QVERIFY(ComprobarDatos(completo()).mensaje.isEmpty());
    }

    // Each case breaks one thing of a complete form and gives the lines
    // (after the heading) it must produce, in order.
    void fallosSueltos_data()
    {
        // caso selects which change the switch below applies. vaciar11 is the expected
        // ResultadoComprobacion::vaciarCaja11.
        QTest::addColumn<int>("caso");
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<bool>("vaciar11");
        const QString tension = "- Si introduce una Descripción en Instalaciones comprendidas para edificios "
                                "completos debe seleccionar una Tensión.";
        const QString uso = "- Si introduce una Descripción en Instalaciones comprendidas para edificios "
                            "completos debe seleccionar un Tipo de Uso.";
        // Box 23, the tension, needs three digits, so "23" fails.
        QTest::newRow("tension 23") << 1 << QStringList{"1- La tensión debe tener 3 dígitos."} << false;
        QTest::newRow("representante sin nif")
            << 2 << QStringList{"1- Si introduce Nombre de Representante, es obligatorio su NIF."} << true;
        // The floor-row messages start with "-", so the number is prefixed here to give "1- …" and
        // "2- …".
        QTest::newRow("fila piso sin tension ni uso") << 3 << QStringList{"1" + tension, "2" + uso} << false;
        QTest::newRow("potencia piso larga")
            << 4
            << QStringList{"1- Lo máximo que puede introducir son cinco dígitos y una coma en la Potencia de "
                           "la "
                           "Descripción de la Instalación ",
                           "2- La Potencia de la Descripción de la Instalación debe ser inferior a 99999."}
            << false;
        // A value in box 31 brings in row 2 of the building block. With tension[1] set, only the
        // use of that row is missing.
        QTest::newRow("edificio fila 2 por caja 31") << 5 << QStringList{"1" + uso} << false;
        QTest::newRow("grado sin viviendas") << 6
                                             << QStringList{"1- Si selecciona un Grado de Electrificación, "
                                                            "debe completar el Número de Viviendas, "
                                                            "la Superficie y la Potencia Máxima."}
                                             << false;
        // Of the three rows in block 2, only the middle row produces lines. The third row, with
        // columns 4 and 13 empty, is expected to pass.
        QTest::newRow("circuito incompleto")
            << 7
            << QStringList{"1- Debe introducir información en Potenc.  del Circuito 2 de Viviendas Tipo.",
                           "2- Debe introducir información en Longitud  del Circuito 2 de Viviendas Tipo."}
            << false;
        // Cases 8 and 9 expect no lines, so the form must be accepted.
        QTest::newRow("uso escrito a mano basta") << 8 << QStringList{} << false;
        QTest::newRow("derivación sin tipo ni intensidad") << 9 << QStringList{} << false;
        QTest::newRow("derivación sin potencia")
            << 10
            << QStringList{"1- Debe introducir información en Potenc.  del Circuito 1 de Derivaciones "
                           "Individuales."}
            << false;
        // Each block names itself at the end of the line.
        QTest::newRow("industrial incompleto")
            << 11
            << QStringList{"1- Debe introducir información en Longitud  del Circuito 1 de Instalaciones "
                           "Industriales."}
            << false;
        QTest::newRow("servicios comunes incompleto")
            << 12
            << QStringList{"1- Debe introducir información en Longitud  del Circuito 1 de Servicios Comunes."}
            << false;
    }
    void fallosSueltos()
    {
        QFETCH(int, caso);
        QFETCH(QStringList, lineas);
        QFETCH(bool, vaciar11);
        // Each case starts from a passing form, so the listed lines come only from that case's
        // change.
        DatosComprobacion d = completo();
        switch (caso) {
        case 1:
            d.cajas[23] = QStringLiteral("23");
            break;
        case 2:
            // A representative name with NIF "0" fails, and the result also asks to clear box 11.
            d.cajas[10] = QStringLiteral("O'BRIEN");
            d.cajas[11] = QStringLiteral("0");
            break;
        case 3:
            d.pisos[1][13] = QStringLiteral("12");
            break;
        case 4:
            d.pisos[0][13] = QStringLiteral("12345,678");
            d.pisos[2][13] = QStringLiteral("123456");
            // Tension and use are set at indices 3 and 5 so the rows of pisos[0] and pisos[2]
            // report only their power faults. Their lines follow row order.
            d.tension[3] = d.tension[5] = 1;
            d.tipoUso[3] = d.tipoUso[5] = QStringLiteral("Vivienda");
            break;
        case 5:
            d.cajas[31] = QStringLiteral("LOCALES");
            d.tension[1] = 2;
            break;
        case 6:
            // A grade with only mem[29] filled must ask for the number of dwellings, the surface
            // and the maximum power together.
            d.grado[1] = QStringLiteral("BÁSICA");
            d.mem[29] = QStringLiteral("4");
            break;
        case 7: {
            // Column 3 is "Potenc." and column 12 is "Longitud" in the messages. Each row's number
            // in the block is its position plus one.
            std::array<QString, 14> lleno;
            lleno.fill(QStringLiteral("1"));
            std::array<QString, 14> falta = lleno;
            falta[3].clear();
            falta[12].clear();
            std::array<QString, 14> sinCaida = lleno;
            sinCaida[13].clear();
            sinCaida[4].clear();
            d.circuitos[2] = {lleno, falta, sinCaida};
            break;
        }
        case 8:
            d.uso = false;
            // With no use chosen from the list, a use written in box 21 is enough.
            d.cajas[21] = QStringLiteral("Taller de O'Brien");
            break;
        case 9:
        case 10: {
            // A branch-line row: its type column is hidden and never filled;
            // the intensity is computed.
            std::array<QString, 14> fila;
            fila.fill(QStringLiteral("1"));
            fila[1].clear();
            fila[5].clear();
            // Only case 10 empties column 3 as well, and that column alone is reported, as Potenc.
            // of circuit 1.
            if (caso == 10)
                fila[3].clear();
            d.circuitos[1] = {fila};
            break;
        }
        case 11:
        case 12: {
            std::array<QString, 14> fila;
            fila.fill(QStringLiteral("1"));
            fila[12].clear();
            // Block 0 reports itself as Instalaciones Industriales and block 3 as Servicios
            // Comunes. An empty column 12 reports Longitud in either block.
            d.circuitos[caso == 11 ? 0 : 3] = {fila};
            break;
        }
        }
        const ResultadoComprobacion r = ComprobarDatos(d);
        // The form counts as correct exactly when no failure line is expected.
        QCOMPARE(r.correcto, lineas.isEmpty());
        // mid(1) drops the heading. An empty message splits into one empty string, so mid(1)
        // leaves an empty list, which matches the cases with no lines.
        QCOMPARE(r.mensaje.split(QStringLiteral("\r\n")).mid(1), lineas);
        QCOMPARE(r.vaciarCaja11, vaciar11);
    }

    // Saving needs only boxes 1, 12, 18 and 25 of the 49. With those four filled the rest may stay
    // empty, and clearing any one of them brings the requirement back.
    void datosMinimos()
    {
        std::array<QString, 49> cajas;
        QVERIFY(faltanDatosMinimos(cajas));
        cajas[1] = cajas[12] = cajas[18] = cajas[25] = QStringLiteral("X");
        QVERIFY(!faltanDatosMinimos(cajas));
        for (int n : {1, 12, 18, 25}) {
            auto c = cajas;
            c[n].clear();
            QVERIFY(faltanDatosMinimos(c));
        }
        // The message lists the four required items one per line, after a blank line following the
        // heading.
        QCOMPARE(mensajeDatosMinimos(),
                 QStringLiteral(
                     "Al menos se necesita la siguiente información para Guardar una Instalación:\r\n\r\n"
                     " - Titular de la Instalación\r\n - Localidad de la Instalación\r\n"
                     " - Emplazamiento\r\n - Potencia prevista"));
    }
};

// This builds main with a QCoreApplication, since these checks work on data only and open no
// widgets.
QTEST_GUILESS_MAIN(TestComprobarDatos)
#include "tst_comprobardatos.moc"

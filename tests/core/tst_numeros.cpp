/*
 * Checks the number helpers in Numeros with data-driven tests: each *_data slot fills a table of
 * named rows, and its paired slot fetches the columns by name and compares one call per row. The
 * rows set the contract for loose reading (Val), strict reading with the decimal comma
 * (leerDecimal), reading stored values with the doubtful-point check (leerGuardado,
 * esNumeroDudoso), mask formatting, plain text output, thousands grouping and the digit-or-comma
 * test. One slot needs an Entorno so it can inspect the log and the record of shown messages after
 * a failed read.
 */
#include "Entorno.h"
#include "core/Numeros.h"

#include <QtTest>

// QtTest runs each private slot as a test, and a slot named X_data runs first to supply the rows
// for slot X. The column names and types given to addColumn must therefore match the QFETCH lines
// exactly.
class TestNumeros : public QObject {
    Q_OBJECT

private slots:
    void val_data()
    {
        // "texto" is the input and "valor" is what Val must return; Val has no failure result, so
        // unreadable text is expected as 0.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("valor");
        QTest::newRow("vacío") << QString() << 0.0;
        QTest::newRow("entero") << QStringLiteral("230") << 230.0;
        // Val ends the number at a comma instead of reading it as a decimal mark, so "12,5" gives
        // 12. Contrast leerDecimal, which gives 12.5 for the same text.
        QTest::newRow("coma corta") << QStringLiteral("12,5") << 12.0;
        QTest::newRow("punto decimal") << QStringLiteral("12.5") << 12.5;
        // Only the first point is a decimal point; reading stops at the second, so "1.2.3" gives
        // 1.2.
        QTest::newRow("segundo punto corta") << QStringLiteral("1.2.3") << 1.2;
        // Whatever follows the digits is ignored, so "7 kW" reads 7.
        QTest::newRow("unidad detrás") << QStringLiteral("7 kW") << 7.0;
        // Blanks before and between digits are skipped, so "  1 000" reads as the digits 1000.
        QTest::newRow("blancos delante y entre cifras") << QStringLiteral("  1 000") << 1000.0;
        QTest::newRow("tabulador") << QStringLiteral("\t40") << 40.0;
        QTest::newRow("signo") << QStringLiteral("-15") << -15.0;
        // Text that starts with no digit, sign or point yields 0, as do a lone sign and a lone
        // point in the next rows.
        QTest::newRow("letras") << QStringLiteral("abc") << 0.0;
        QTest::newRow("solo signo") << QStringLiteral("-") << 0.0;
        QTest::newRow("solo punto") << QStringLiteral(".") << 0.0;
        // A leading point is enough to start the fraction: ".5" reads 0.5.
        QTest::newRow("punto inicial") << QStringLiteral(".5") << 0.5;
        // Only the ASCII digits 0-9 count; a digit from another script reads as no number.
        QTest::newRow("cifra no latina") << QStringLiteral("٣") << 0.0;
    }
    void val()
    {
        QFETCH(QString, texto);
        QFETCH(double, valor);
        QCOMPARE(Numeros::Val(texto), valor);
    }

    void leerDecimal_data()
    {
        // "valido" says whether the optional must hold a value; "valor" is checked only when it
        // does.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<double>("valor");
        // In leerDecimal the comma is the decimal separator.
        QTest::newRow("coma") << QStringLiteral("0,85") << true << 0.85;
        QTest::newRow("entero") << QStringLiteral("56") << true << 56.0;
        QTest::newRow("miles y coma") << QStringLiteral("1.234,5") << true << 1234.5;
        // A point here groups thousands and is dropped, so "12.5" reads 125, not the 12.5 that Val
        // gives.
        QTest::newRow("el punto agrupa miles") << QStringLiteral("12.5") << true << 125.0;
        // A comma with no digits on one side is still accepted: ",5" is 0.5 and "5," is 5.
        QTest::newRow("coma inicial") << QStringLiteral(",5") << true << 0.5;
        QTest::newRow("coma final") << QStringLiteral("5,") << true << 5.0;
        QTest::newRow("negativo") << QStringLiteral("-2,5") << true << -2.5;
        // Surrounding blanks are trimmed before reading.
        QTest::newRow("blancos alrededor") << QStringLiteral(" 2,5 ") << true << 2.5;
        // Failure is an empty optional, which keeps "no number" apart from a real 0.
        QTest::newRow("vacío") << QString() << false << 0.0;
        QTest::newRow("blancos") << QStringLiteral("   ") << false << 0.0;
        QTest::newRow("letras") << QStringLiteral("abc") << false << 0.0;
        // One stray character makes the whole text invalid; Val would have stopped at it and
        // returned 0.9.
        QTest::newRow("cifras y letras") << QStringLiteral("0,9x") << false << 0.0;
        // More than one comma is rejected rather than read up to the second.
        QTest::newRow("dos comas") << QStringLiteral("1,2,3") << false << 0.0;
        QTest::newRow("solo coma") << QStringLiteral(",") << false << 0.0;
        QTest::newRow("solo signo") << QStringLiteral("-") << false << 0.0;
        // The exponent and "inf" spellings that general double parsers accept are rejected here.
        QTest::newRow("exponente") << QStringLiteral("1e3") << false << 0.0;
        QTest::newRow("infinito") << QStringLiteral("inf") << false << 0.0;
    }
    void leerDecimal()
    {
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        QFETCH(double, valor);
        // The value is read only when valid, because dereferencing an empty std::optional is
        // undefined.
        const std::optional<double> v = Numeros::leerDecimal(texto);
        QCOMPARE(v.has_value(), valido);
        if (valido)
            QCOMPARE(*v, valor);
    }

    // The one reader of stored numbers: the decimal comma, and no guess on a
    // point that could be a decimal point or a thousands point.
    void leerGuardado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<double>("valor");
        // "dudoso" is the expected result of esNumeroDudoso on the same text. It is checked for
        // every row, including valid and unreadable ones.
        QTest::addColumn<bool>("dudoso");
        QTest::newRow("coma") << QStringLiteral("2,5") << true << 2.5 << false;
        QTest::newRow("entero") << QStringLiteral("16") << true << 16.0 << false;
        QTest::newRow("blancos") << QStringLiteral(" 12,5 ") << true << 12.5 << false;
        QTest::newRow("negativo") << QStringLiteral("-10") << true << -10.0 << false;
        // The comma settles that the point groups thousands, so "1.234,5" is accepted as 1234.5.
        QTest::newRow("miles y coma") << QStringLiteral("1.234,5") << true << 1234.5 << false;
        // Without a comma, a point could be decimal or thousands. "2.5", "12.5" and even "12.500"
        // are all refused and marked doubtful, never guessed.
        QTest::newRow("punto decimal") << QStringLiteral("2.5") << false << 0.0 << true;
        QTest::newRow("punto en longitud") << QStringLiteral("12.5") << false << 0.0 << true;
        QTest::newRow("punto de miles") << QStringLiteral("12.500") << false << 0.0 << true;
        // Exponent, plain text, empty text and a trailing unit are refused but not doubtful: doubt
        // concerns only the point.
        QTest::newRow("exponente") << QStringLiteral("1e308") << false << 0.0 << false;
        QTest::newRow("texto") << QStringLiteral("abc") << false << 0.0 << false;
        QTest::newRow("vacío") << QString() << false << 0.0 << false;
        QTest::newRow("unidad") << QStringLiteral("7 kW") << false << 0.0 << false;
        // Four hundred nines exceed the double range; the text is refused instead of becoming
        // infinity, and it is not doubtful.
        QTest::newRow("desbordado") << QString(400, QLatin1Char('9')) << false << 0.0 << false;
    }
    void leerGuardado()
    {
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        QFETCH(double, valor);
        QFETCH(bool, dudoso);
        const std::optional<double> v = Numeros::leerGuardado(texto);
        QCOMPARE(v.has_value(), valido);
        if (valido)
            QCOMPARE(*v, valor);
        // esNumeroDudoso must return false whenever the text is valid.
        QCOMPARE(Numeros::esNumeroDudoso(texto), dudoso);
    }

    void leerDecimalRegistrandoAnotaElFallo()
    {
        Entorno e(false);
        // A good read returns its value and writes nothing to the log.
        QCOMPARE(Numeros::leerDecimalRegistrando(QStringLiteral("0,9"), QStringLiteral("frmX"),
                                                 QStringLiteral("proc"), 10),
                 0.9);
        QVERIFY(e.registro().isEmpty());
        // A bad read returns 0.0 and appends a log entry. The entry carries the form, procedure
        // and line passed in, followed by the number 13 and its type-mismatch description, each
        // field ending in CR LF.
        QCOMPARE(Numeros::leerDecimalRegistrando(QStringLiteral("ab"), QStringLiteral("frmX"),
                                                 QStringLiteral("proc"), 30),
                 0.0);
        const QString r = e.registro();
        QVERIFY(r.contains(QStringLiteral("Formulario: frmX\r\nProcedimiento: proc\r\nLinea: 30\r\n"
                                          "Número: 13\r\nDescripción: No coinciden los tipos")));
        QVERIFY(e.avisos.vistos.isEmpty()); // logged, never shown
    }

    void formatear_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<QString>("texto");
        // "##0.000" means exactly three decimals with a comma: 16.0375 rounds to "16,038".
        QTest::newRow("##0.000") << 16.03750 << QStringLiteral("##0.000") << QStringLiteral("16,038");
        // The "0" before the point keeps one integer digit, so zero prints "0,000" and 0.4 prints
        // "0,400".
        QTest::newRow("##0.000 cero") << 0.0 << QStringLiteral("##0.000") << QStringLiteral("0,000");
        QTest::newRow("##0.000 menor que uno") << 0.4 << QStringLiteral("##0.000") << QStringLiteral("0,400");
        // No thousands separator is added: 12345.6789 gives "12345,679".
        QTest::newRow("##0.000 miles sin separador")
            << 12345.6789 << QStringLiteral("##0.000") << QStringLiteral("12345,679");
        QTest::newRow("#0.0") << 1.5528 << QStringLiteral("#0.0") << QStringLiteral("1,6");
        // Halves round away from zero: 0.25 gives "0,3", and 2.5 under mask "0" gives "3".
        QTest::newRow("#0.0 mitad se aleja de cero")
            << 0.25 << QStringLiteral("#0.0") << QStringLiteral("0,3");
        // In "#0.0#" the last decimal is optional: 1.5528 gives "1,55", 2.5 drops the trailing
        // zero to "2,5", and 3.0 keeps the required one as "3,0".
        QTest::newRow("#0.0#") << 1.5528 << QStringLiteral("#0.0#") << QStringLiteral("1,55");
        QTest::newRow("#0.0# segundo decimal cero")
            << 2.5 << QStringLiteral("#0.0#") << QStringLiteral("2,5");
        QTest::newRow("#0.0# entero") << 3.0 << QStringLiteral("#0.0#") << QStringLiteral("3,0");
        QTest::newRow("#0.00") << 3.7202 << QStringLiteral("#0.00") << QStringLiteral("3,72");
        // As a double, 1.005 is stored slightly below 1.005, and 0.285 slightly below 0.285. The
        // expected "1,01" and "0,29" show that rounding must follow the decimal value, not the raw
        // binary one.
        QTest::newRow("#0.00 mitad binaria inexacta")
            << 1.005 << QStringLiteral("#0.00") << QStringLiteral("1,01");
        QTest::newRow("#0.00 0,285") << 0.285 << QStringLiteral("#0.00") << QStringLiteral("0,29");
        // Negative halves also round away from zero: -2.345 gives "-2,35".
        QTest::newRow("#0.00 negativo") << -2.345 << QStringLiteral("#0.00") << QStringLiteral("-2,35");
        // A negative value that rounds to zero prints with no minus sign.
        QTest::newRow("#0.00 negativo que redondea a cero")
            << -0.001 << QStringLiteral("#0.00") << QStringLiteral("0,00");
        QTest::newRow("0") << 2.5 << QStringLiteral("0") << QStringLiteral("3");
        // Zeros in the mask pad the integer part: 42 under "0000" gives "0042".
        QTest::newRow("0000") << 42.0 << QStringLiteral("0000") << QStringLiteral("0042");
        QTest::newRow("00") << 7.0 << QStringLiteral("00") << QStringLiteral("07");
    }
    void formatear()
    {
        QFETCH(double, valor);
        QFETCH(QString, mascara);
        QFETCH(QString, texto);
        QCOMPARE(Numeros::formatear(valor, mascara), texto);
    }

    void texto_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        // texto writes the shortest decimal form with a comma and no mask.
        QTest::newRow("decimal") << 2.5 << QStringLiteral("2,5");
        // Whole values get no decimal part.
        QTest::newRow("entero") << 3.0 << QStringLiteral("3");
        QTest::newRow("tres decimales") << 16.038 << QStringLiteral("16,038");
        QTest::newRow("cero") << 0.0 << QStringLiteral("0");
        // Negative zero prints as "0", without a sign.
        QTest::newRow("menos cero") << -0.0 << QStringLiteral("0");
        QTest::newRow("negativo") << -1.25 << QStringLiteral("-1,25");
        // Large whole values get no grouping and no exponent.
        QTest::newRow("grande") << 4600.0 << QStringLiteral("4600");
    }
    void texto()
    {
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QCOMPARE(Numeros::texto(valor), texto);
    }

    void conMiles_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("impreso");
        // Digits are grouped in threes with points from the right of the integer part: "185000"
        // gives "185.000".
        QTest::newRow("entero") << "185000"
                                << "185.000";
        // The decimal part after the comma is left as it is.
        QTest::newRow("con decimales") << "46287,5"
                                       << "46.287,5";
        QTest::newRow("millones") << "1234567,25"
                                  << "1.234.567,25";
        QTest::newRow("negativo") << "-65787,5"
                                  << "-65.787,5";
        // Three integer digits need no grouping; four already do ("9200" gives "9.200").
        QTest::newRow("tres cifras") << "999,99"
                                     << "999,99";
        QTest::newRow("cuatro cifras") << "9200"
                                       << "9.200";
        // Text that is already grouped passes through unchanged rather than being grouped twice.
        QTest::newRow("ya agrupado") << "46.287,5"
                                     << "46.287,5";
        // A leading zero marks a code, not an amount, so it is not grouped.
        QTest::newRow("código con cero") << "01234"
                                         << "01234";
        // Text with letters or signs inside, and text with a decimal point, is returned untouched.
        QTest::newRow("sección de cable") << "2x2,5+T"
                                          << "2x2,5+T";
        QTest::newRow("punto decimal") << "1234.5"
                                       << "1234.5";
        // Empty and blank text come back unchanged.
        QTest::newRow("vacío") << ""
                               << "";
        QTest::newRow("blanco") << " "
                                << " ";
    }
    void conMiles()
    {
        QFETCH(QString, texto);
        QFETCH(QString, impreso);
        QCOMPARE(Numeros::conMiles(texto), impreso);
    }

    void cifraOComa()
    {
        // The ten ASCII digits and the comma are accepted; the failure message names the character
        // that failed.
        for (QChar c : QStringLiteral("0123456789,"))
            QVERIFY2(Numeros::esCifraOComa(c), qPrintable(QString(c)));
        // The point, a letter, blank, minus, control characters, the ordinal and superscript signs
        // and a digit from another script are all rejected.
        for (QChar c : QStringLiteral(".a -\b\tº²٣"))
            QVERIFY2(!Numeros::esCifraOComa(c), qPrintable(QString(c)));
    }
};

// GUILESS_MAIN builds the runner on QCoreApplication because no widget is created. The moc include
// is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestNumeros)
#include "tst_numeros.moc"

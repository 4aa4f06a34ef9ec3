// End to end in a real browser: the page the filing writes is opened by
// headless Chromium, "Enviar" is pressed, and what reaches the filing
// address is, decoded, the declaration, a blank and the saved document.
//
// The browser is driven the simplest robust way: a copy of the page, made
// for the test only, gets a script that clicks the page's own "Enviar"
// button once the page has loaded. The page the program writes is never
// changed. A QTcpServer on 127.0.0.1 plays the department's servlet.
#include "Entorno.h"
#include "PruebasTramitacion.h"
#include "data/Rutas.h"
#include "filing/PaginaWeb.h"
#include "filing/Tramitacion.h"
#include "update/ConecInet.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Windows-1252 bytes back to text.
QString desde1252(const QByteArray& b)
{
    // Indexed by byte value minus 0x80, so byte 0x80 takes the first entry and byte 0x9F the last;
    // only that range of 32 bytes is looked up here.
    static const char16_t alto[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                      0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    QString s;
    for (const char c : b) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 to 0x9F come from the table; every other byte becomes the code point of
        // the same value. For example, 0xF1 becomes U+00F1 and 0x41 stays 'A'.
        s += (u >= 0x80 && u < 0xA0) ? QChar(alto[u - 0x80]) : QChar(u);
    }
    return s;
}

// One form field of an application/x-www-form-urlencoded body, as bytes.
QByteArray campo(const QByteArray& cuerpo, const QByteArray& nombre)
{
    // Takes the first pair whose name matches exactly. The '=' in the prefix keeps a field named
    // "nombreX" from matching "nombre". A missing field gives an empty array.
    for (QByteArray par : cuerpo.split('&')) {
        if (!par.startsWith(nombre + '='))
            continue;
        par = par.mid(nombre.size() + 1);
        // '+' is turned into a space before percent-decoding, so an encoded "%2B" still comes out
        // as a literal plus. For example, "a+b%26c" gives "a b&c".
        par.replace('+', ' ');
        return QByteArray::fromPercentEncoding(par);
    }
    return {};
}

} // namespace

class TestNavegador : public QObject {
    Q_OBJECT
private slots:
    // Runs only where a chromium executable is on the PATH; elsewhere the test is skipped, not
    // failed.
    void enviarDesdeElNavegador()
    {
        const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        if (chromium.isEmpty())
            QSKIP("chromium no está instalado");
        Entorno e;
        // The holder's name, the site and the memory text carry quotes, ampersands, angle
        // brackets, 'Ñ', '€' and '²'. These must survive XML escaping, the HTML attribute and the
        // Windows-1252 form encoding.
        const int id = Pruebas::instalacionCompleta(QStringLiteral("O'BRIEN \"Ñ\" & <€>"));
        valorSql(QStringLiteral("Update Instalaciones set Emplazamiento=? where idInstalacion=?"),
                 {QStringLiteral("PLAZA D'ESPAÑA & <1> \"B\""), id});
        valorSql(
            QStringLiteral("Update Memoria set MemoriaDescriptiva=?"),
            {QStringLiteral("Acometida 'subterránea' de 25 mm² & CGP < 63 A \"nueva\" — coste 3.000 €")});
        // mnuTramitac works on these globals rather than on parameters, so they must be set before
        // it is called.
        Module1::IdInstalacionActual = id;
        Module1::RequiereMemoria = true;

        // The department's servlet.
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        QByteArray peticion;
        bool completa = false;
        // Plays the servlet. Bytes from each connection are appended to one shared buffer until
        // the whole request has arrived.
        connect(&servidor, &QTcpServer::newConnection, [&] {
            QTcpSocket* s = servidor.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, [&, s] {
                peticion += s->readAll();
                const int fin = peticion.indexOf("\r\n\r\n");
                if (fin < 0)
                    return;
                const QRegularExpression re(QStringLiteral("Content-Length: *(\\d+)"),
                                            QRegularExpression::CaseInsensitiveOption);
                const auto m = re.match(QString::fromLatin1(peticion.left(fin)));
                // Waits until the body after the blank line is at least Content-Length bytes long.
                // A request without that header never sets completa, and the test then times out.
                if (!m.hasMatch() || peticion.size() - fin - 4 < m.captured(1).toInt())
                    return;
                // Set only once the full body is in; the QTRY_VERIFY below polls this flag while
                // the event loop runs the socket handlers.
                completa = true;
                s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 2\r\nConnection: "
                         "close\r\n\r\nok");
                s->disconnectFromHost();
            });
        });
        // Stored as the company's web address, so the page written by the filing uses this local
        // server as its form action.
        const QString direccion =
            QStringLiteral("http://127.0.0.1:%1/o35/o35RespTramitadoraServlet").arg(servidor.serverPort());
        valorSql(QStringLiteral("Update Empresa set DireccionWeb=?"), {direccion});
        // The probe reports a working connection. A null AbrirPaginaWeb keeps the program from
        // opening the page itself, so only the test's browser submits it.
        PonerSondaConexion([](FalloConexion*) { return true; });
        AbrirPaginaWeb = nullptr;

        const QString pagina = mnuTramitac();
        PonerSondaConexion({});
        // An empty path means the command refused. The message then shows the text of the last
        // warning it raised, if any.
        QVERIFY2(!pagina.isEmpty(),
                 e.avisos.vistos.isEmpty() ? "" : qPrintable(e.avisos.vistos.last().texto));

        // The test's copy presses the page's own button.
        QFile f(pagina);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray html = f.readAll();
        f.close();
        QVERIFY(html.contains("</body>"));
        // The injected script clicks the submit button of the form named MIFORM after the load
        // event, which is the same button a user presses.
        html.replace("</body>",
                     "<script>window.addEventListener('load',function(){"
                     "document.querySelector(\"form[name='MIFORM'] input[type='submit']\").click();"
                     "});</script></body>");
        // The copy sits next to the written page, so anything the page refers to relatively
        // resolves the same way.
        const QString copia = QFileInfo(pagina).absolutePath() + QStringLiteral("/prueba.html");
        QFile c(copia);
        QVERIFY(c.open(QIODevice::WriteOnly));
        c.write(html);
        c.close();

        // A throwaway profile directory keeps each run independent of any existing Chromium
        // profile.
        QTemporaryDir perfil;
        QProcess navegador;
        navegador.setProcessChannelMode(QProcess::MergedChannels);
        navegador.start(chromium,
                        {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                         QStringLiteral("--disable-gpu"), QStringLiteral("--disable-background-networking"),
                         QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                         QStringLiteral("--no-first-run"), QStringLiteral("--user-data-dir=") + perfil.path(),
                         QUrl::fromLocalFile(copia).toString()});
        QVERIFY(navegador.waitForStarted(20000));
        // Allows up to a minute for Chromium to start, load the page and post the form.
        QTRY_VERIFY_WITH_TIMEOUT(completa, 60000);
        // Headless Chromium is not relied on to exit by itself after posting, so it is killed once
        // the request has been seen.
        navegador.kill();
        navegador.waitForFinished(10000);

        QVERIFY2(peticion.startsWith("POST /o35/o35RespTramitadoraServlet "), peticion.left(200).constData());
        // The body starts right after the blank line that ends the headers.
        const QByteArray cuerpo = peticion.mid(peticion.indexOf("\r\n\r\n") + 4);
        QCOMPARE(campo(cuerpo, "nombre"), QByteArray("Enviar"));
        QFile guardado(archivoTramitacion(id));
        QVERIFY(guardado.open(QIODevice::ReadOnly));
        const QString documento = QString::fromUtf8(guardado.readAll());
        // The saved document holds the name XML-escaped: '&' as &amp; and '<' '>' as &lt; &gt;,
        // while the quotes, 'Ñ' and '€' stay literal.
        QVERIFY(documento.contains(QStringLiteral("O'BRIEN \"Ñ\" &amp; &lt;€&gt;")));
        // The posted XMLPET, decoded from Windows-1252, must equal the declaration, one space and
        // the saved document, character for character.
        QCOMPARE(desde1252(campo(cuerpo, "XMLPET")), PaginaWeb::kDeclaracion + QLatin1Char(' ') + documento);
    }
};

QTEST_MAIN(TestNavegador)
#include "tst_navegador.moc"

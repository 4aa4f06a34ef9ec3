/*
 * Builds the help window, with a text browser above the print and exit buttons, which are wired to
 * Imprimir and Salir. cargar puts a help file into the browser as UTF-8 HTML, with the file's
 * folder as the base for relative links and images. Imprimir prints the loaded document through
 * the shared printer dialog. Salir releases the window together with the nearest MDI frame above
 * it, or the widget alone when there is no frame.
 */
#include "core/frmAyuda.h"

#include "core/ImpresionQt.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

frmAyuda::frmAyuda(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAyuda"));
    rtbAyuda = new QTextBrowser(this);
    rtbAyuda->setObjectName(QStringLiteral("rtbAyuda"));
    // Links to outside addresses open in the system's browser instead of replacing the help text.
    rtbAyuda->setOpenExternalLinks(true);
    Command1 = new QPushButton(tr("&Imprimir"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(tr("&Salir"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Command1);
    botones->addWidget(Command2);
    auto* l = new QVBoxLayout(this);
    l->addWidget(rtbAyuda, 1);
    l->addLayout(botones);
    connect(Command1, &QPushButton::clicked, this, &frmAyuda::Imprimir);
    connect(Command2, &QPushButton::clicked, this, &frmAyuda::Salir);
}

void frmAyuda::Salir()
{
    // The window and its frame in the main window are closed and released.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* marco = qobject_cast<QMdiSubWindow*>(w)) {
            marco->setAttribute(Qt::WA_DeleteOnClose);
            marco->close();
            return;
        }
    }
    // No frame was found: the widget closes and deletes itself.
    setAttribute(Qt::WA_DeleteOnClose);
    close();
}

bool frmAyuda::cargar(const QString& archivo, QString* error)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) {
        rtbAyuda->clear();
        *error = tr("No se encuentra el archivo de ayuda %1.").arg(archivo);
        return false;
    }
    // The trailing slash makes the folder itself the base, so a relative image path in the help
    // file resolves next to it.
    rtbAyuda->document()->setBaseUrl(
        QUrl::fromLocalFile(QFileInfo(archivo).absolutePath() + QLatin1Char('/')));
    rtbAyuda->setHtml(QString::fromUtf8(f.readAll()));
    return true;
}

void frmAyuda::Imprimir()
{
    // Errors while printing are ignored.
    QPrinter impresora(QPrinter::HighResolution);
    // A4 is set before the dialog so that it is the page size offered; cancelling the dialog
    // prints nothing.
    impresora.setPageSize(QPageSize(QPageSize::A4));
    if (!Impresion::elegirImpresora(&impresora))
        return;
    rtbAyuda->document()->print(&impresora);
}

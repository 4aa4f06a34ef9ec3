/*
 * Maps the dialog interface onto Qt widgets. mensaje translates the icon, the button set and the
 * default button to a QMessageBox, and turns the pressed button back into a Respuesta. entrada and
 * the file dialogs forward to QInputDialog and QFileDialog. Every dialog is modal and attached to
 * m_padre; only the message box falls back to the active window when there is no parent.
 */
#include "core/AvisosQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

Respuesta AvisosQt::mensaje(const QString& texto, const QString& titulo, Icono icono, Botones botones,
                            std::optional<Respuesta> porDefecto)
{
    // Without a parent the active window is used, so the box sits over whatever window is in
    // front.
    QMessageBox box(m_padre ? m_padre : QApplication::activeWindow());
    box.setWindowTitle(titulo);
    box.setText(texto);
    switch (icono) {
    case Icono::Informacion:
        box.setIcon(QMessageBox::Information);
        break;
    case Icono::Exclamacion:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icono::Critico:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icono::Pregunta:
        box.setIcon(QMessageBox::Question);
        break;
    case Icono::Ninguno:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    switch (botones) {
    case Botones::Aceptar:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Botones::AceptarCancelar:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Botones::SiNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Botones::SiNoCancelar:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Without porDefecto, QMessageBox picks its default button itself.
    if (porDefecto) {
        switch (*porDefecto) {
        case Respuesta::Si:
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case Respuesta::No:
            box.setDefaultButton(QMessageBox::No);
            break;
        case Respuesta::Cancelar:
            box.setDefaultButton(QMessageBox::Cancel);
            break;
        case Respuesta::Aceptar:
            box.setDefaultButton(QMessageBox::Ok);
            break;
        }
    }
    // Any result that is not Yes, No or Cancel, Ok included, maps to Aceptar.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Respuesta::Si;
    case QMessageBox::No:
        return Respuesta::No;
    case QMessageBox::Cancel:
        return Respuesta::Cancelar;
    default:
        return Respuesta::Aceptar;
    }
}

std::optional<QString> AvisosQt::entrada(const QString& texto, const QString& titulo,
                                         const QString& porDefecto)
{
    bool ok = false;
    // ok is false when the user cancels, giving nullopt; an accepted empty text comes back as an
    // empty string, not nullopt.
    const QString r = QInputDialog::getText(m_padre, titulo, texto, QLineEdit::Normal, porDefecto, &ok);
    if (!ok)
        return std::nullopt;
    return r;
}

QString AvisosQt::abrirArchivo(const QString& titulo, const QString& carpeta, const QString& filtro)
{
    // Qt returns an empty string on cancel, which matches the interface's contract for file
    // dialogs.
    return QFileDialog::getOpenFileName(m_padre, titulo, carpeta, filtro);
}

QString AvisosQt::guardarArchivo(const QString& titulo, const QString& carpeta, const QString& filtro)
{
    return QFileDialog::getSaveFileName(m_padre, titulo, carpeta, filtro);
}

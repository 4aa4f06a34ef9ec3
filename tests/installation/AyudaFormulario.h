#pragma once
// Helpers of the installation form's tests: typing as a user does (also
// characters beyond ASCII) and filling a form that passes every check.

#include "installation/frmInstalaciones.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest>

inline void escribir(QWidget* w, const QString& texto)
{
    for (const QChar c : texto) {
        if (c.unicode() < 128 && c != QLatin1Char('\n')) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            QKeyEvent pulsar(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &pulsar);
            QKeyEvent soltar(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &soltar);
        }
    }
}

// Chooses the entry with this text as the user would; false when absent.
inline bool elegir(QComboBox* c, const QString& texto)
{
    const int i = c->findText(texto);
    if (i < 0)
        return false;
    c->setCurrentIndex(i);
    emit c->activated(i);
    return true;
}

// The smallest form that saves: the four required boxes, the six address
// lists, postal codes, telephone, supply company and use.
inline void rellenarValido(frmInstalaciones& f)
{
    escribir(f.txtDatos[1], QStringLiteral("Ana"));
    QVERIFY(elegir(f.cmbTerrit, QStringLiteral("BIZKAIA")));
    QVERIFY(elegir(f.cmbMunicipio, QStringLiteral("BILBAO")));
    QVERIFY(elegir(f.cmbLocal, QStringLiteral("BILBAO")));
    escribir(f.txtDatos[9], QStringLiteral("48001"));
    escribir(f.txtDatos[5], QStringLiteral("944000000"));
    QVERIFY(elegir(f.cmbTerrit2, QStringLiteral("BIZKAIA")));
    QVERIFY(elegir(f.cmbMunicipio2, QStringLiteral("BILBAO")));
    QVERIFY(elegir(f.cmbLocal2, QStringLiteral("BILBAO")));
    escribir(f.txtDatos[20], QStringLiteral("48005"));
    escribir(f.txtDatos[12], QStringLiteral("Calle Uno"));
    escribir(f.txtDatos[25], QStringLiteral("5750"));
    f.cmbSuministradora->setCurrentIndex(0);
    f.cmbUsos->setCurrentIndex(0);
}

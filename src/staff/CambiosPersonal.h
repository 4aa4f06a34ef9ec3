#pragma once
// Announces changes to the lists of installers and technicians so that open
// windows showing those lists (the installation form, the memory) refresh.

#include <QObject>

class CambiosPersonal : public QObject {
    Q_OBJECT
public:
    static CambiosPersonal& instancia()
    {
        static CambiosPersonal c;
        return c;
    }
signals:
    void instaladoresCambiados();
    void tecnicosCambiados();
};

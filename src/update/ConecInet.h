#pragma once
// Internet connection state. ConecInet answers whether the computer has a
// network connection to the outside: QNetworkInformation where a backend
// loads, otherwise the list of network interfaces. Conectado() is what every
// command that needs the internet asks first.

#include <QString>
#include <functional>

// A failure of the platform query: a code and its readable description.
struct FalloConexion {
    qint32 codigo = 0;
    QString descripcion;
};

// How the state is read. Tests replace it; the default asks Qt.
// Returns true when connected; on a failure sets *fallo (codigo > 0).
using SondaConexion = std::function<bool(FalloConexion* fallo)>;

class ConecInet {
public:
    ConecInet();
    explicit ConecInet(SondaConexion sonda);

    bool IsConnected() const { return m_conectado; }
    // Reads the state; sets IsConnected. A failure of the query is returned
    // as an error (false, *error filled) and leaves IsConnected false.
    bool VerConexion(FalloConexion* error = nullptr);
    // The same, also giving the name of the connection (backend or interface).
    bool Refresh(QString* nombre, FalloConexion* error = nullptr);

    // Descriptions in the program's error-log form: codes of 12000 and
    // below are system codes, 12001 and above network-library codes.
    static QString descripcionFallo(qint32 codigo, const QString& texto);

    // The default query, exposed for tests.
    static bool sondaSistema(FalloConexion* fallo, QString* nombre = nullptr);

private:
    SondaConexion m_sonda;
    bool m_conectado = false;
};

// Replaces the query used by Conectado() (tests); an empty function restores
// the platform's.
void PonerSondaConexion(SondaConexion sonda);

// True when there is an internet connection. A failure of the query is
// written quietly to the error log ("mdiBT", "Conectado") and reads as not
// connected.
bool Conectado();

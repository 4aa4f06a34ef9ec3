/*
 * Simulates a full disk by lowering RLIMIT_FSIZE, either for the current process for the lifetime
 * of a LimiteTamano or for a QProcess child from before it runs its program. SIGXFSZ is ignored in
 * both cases so that an oversized write fails instead of ending the process.
 */
#include "LimiteTamano.h"

#include <QProcess>
#include <csignal>
#include <sys/resource.h>

// Only the soft limit changes; the hard limit stays as it was. A value above the current hard
// limit makes setrlimit fail, and the constructor then stops the run with qFatal.
LimiteTamano::LimiteTamano(qint64 bytes)
{
    rlimit r{};
    // The limit as it is now is saved, so the destructor can put back both values.
    getrlimit(RLIMIT_FSIZE, &r);
    m_antes[0] = r.rlim_cur;
    m_antes[1] = r.rlim_max;
    // `std::signal` returns the previous action, which is kept so the destructor can restore it.
    m_senal = std::signal(SIGXFSZ, SIG_IGN);
    r.rlim_cur = static_cast<rlim_t>(bytes);
    if (setrlimit(RLIMIT_FSIZE, &r) != 0)
        qFatal("No se puede limitar el tamaño de los ficheros");
}

// Restores the saved soft and hard limits first, then the saved SIGXFSZ action. Restoring a hard
// limit that was raised in between would need privilege.
LimiteTamano::~LimiteTamano()
{
    const rlimit r{static_cast<rlim_t>(m_antes[0]), static_cast<rlim_t>(m_antes[1])};
    setrlimit(RLIMIT_FSIZE, &r);
    std::signal(SIGXFSZ, m_senal);
}

// The modifier runs in the child after fork and before exec, so only the child's limit changes and
// nothing needs restoring afterwards. An ignored SIGXFSZ stays ignored across exec.
void LimiteTamano::enHijo(QProcess& p, qint64 bytes)
{
    p.setChildProcessModifier([bytes] {
        // Only async-signal-safe calls between fork and exec.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit r{};
        getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &r);
    });
}

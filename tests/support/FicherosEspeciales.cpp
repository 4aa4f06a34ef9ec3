/*
 * Creates and identifies the special files (named pipe, character device node, Unix socket) that
 * tests place in their own folders. `crearEspecial` makes one at a path with the system calls for
 * each kind and reports only success or failure. `tipoEn` reads the kind back with lstat. A test
 * can therefore create a special file, run the code under test, and check with `tipoEn` that the
 * same kind of file is still at that path.
 */
#include "FicherosEspeciales.h"

#include <QFile>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

bool crearEspecial(Especial tipo, const QString& ruta)
{
    // Paths go to the system calls in the local file name encoding, so names with non-ASCII
    // characters reach the same file QFile would open.
    const QByteArray r = QFile::encodeName(ruta);
    switch (tipo) {
    case Especial::Tuberia:
        // Fails, and so returns false, when anything already exists at the path.
        return ::mkfifo(r.constData(), 0600) == 0;
    case Especial::Dispositivo:
        // The node's device number comes from makedev(1, 3); mknod refuses a character device to a
        // user without the right to make one, which is the false the header mentions.
        return ::mknod(r.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    case Especial::Socket: {
        sockaddr_un dir{};
        // Since `dir` is zero-filled, a path shorter than sun_path keeps a terminating NUL after
        // the copy; a path of sun_path bytes or more is refused rather than cut short.
        if (r.size() >= static_cast<qsizetype>(sizeof dir.sun_path))
            return false;
        dir.sun_family = AF_UNIX;
        std::memcpy(dir.sun_path, r.constData(), static_cast<size_t>(r.size()));
        // The socket is closed on every path after it is opened, including a failed bind.
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (s < 0)
            return false;
        // Bound and closed: the socket file stays in the folder.
        const bool ok = ::bind(s, reinterpret_cast<const sockaddr*>(&dir), sizeof dir) == 0;
        ::close(s);
        return ok;
    }
    }
    // Reached only for a value outside the enumeration.
    return false;
}

QString tipoEn(const QString& ruta)
{
    struct stat st {};
    // lstat rather than stat, so a link is reported as "enlace" and not as the kind of its target;
    // a missing path or any other lstat failure gives an empty string.
    if (::lstat(QFile::encodeName(ruta).constData(), &st) != 0)
        return {};
    // The link test comes first because, with lstat, a link never carries its target's type bits.
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("enlace");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("tubería");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("socket");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QStringLiteral("dispositivo");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("carpeta");
    // Everything not matched above, in practice a regular file, ends here.
    return QStringLiteral("fichero");
}

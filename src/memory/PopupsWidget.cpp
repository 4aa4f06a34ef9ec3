/*
 * Floating pop-ups offer values for a line edit and write the chosen one into it. abrir builds one
 * EtiquetaClic per value and stores the value in the label's "valor" property. colocarJunto
 * reparents the frame to the box's window, sizes it and places it beside or below the box. Several
 * actions write the value into the target, emit elegido and hide the frame: a click, a call to
 * elegir, or a double click on a D-F box in PopupInstalacion. PopupAislamiento adds a free box
 * that writes through on every edit, and both subclasses append their own widgets below the value
 * layout.
 */
#include "memory/PopupsWidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

void EtiquetaClic::mousePressEvent(QMouseEvent* evento)
{
    // Only the left button emits, but every press still reaches QLabel.
    if (evento->button() == Qt::LeftButton)
        emit pulsada();
    QLabel::mousePressEvent(evento);
}

// ---------------------------------------------------------------- PopupValores

PopupValores::PopupValores(QWidget* pagina) : QFrame(pagina)
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette p = palette();
    // Takes the tooltip colours of the current palette.
    p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
    setPalette(p);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 2, 4, 2);
    raiz->setSpacing(1);
    // The values get their own inner layout. Subclasses can then add widgets to the root below
    // them, and abrir can replace the labels without touching those widgets.
    m_valores = new QVBoxLayout;
    m_valores->setSpacing(1);
    raiz->addLayout(m_valores);
    hide();
}

void PopupValores::abrir(QLineEdit* destino, const QStringList& valores)
{
    m_destino = destino;
    // The previous labels are deleted before the new ones are made, so m_etiquetas only ever holds
    // the current set.
    qDeleteAll(m_etiquetas);
    m_etiquetas.clear();
    for (const QString& v : valores) {
        auto* e = new EtiquetaClic(v, this);
        e->setProperty("valor", v);
        e->setToolTip(tr("Click para seleccionar un valor"));
        e->setCursor(Qt::PointingHandCursor);
        // The value is captured by copy, so each label chooses its own text even after the list
        // passed in is gone.
        connect(e, &EtiquetaClic::pulsada, this, [this, v] { elegir(v); });
        m_valores->addWidget(e);
        m_etiquetas.append(e);
    }
    // Here the frame is always placed beside the box; the subclasses place it again with their own
    // debajo.
    colocarJunto(destino, false);
}

void PopupValores::colocarJunto(QWidget* caja, bool debajo)
{
    if (!caja)
        return;
    // The frame floats over the window that holds the box.
    if (parentWidget() != caja->window())
        setParent(caja->window());
    QWidget* pagina = parentWidget();
    // Texts are shown whole: as wide as they need, wrapped when the window
    // is narrower.
    for (EtiquetaClic* e : std::as_const(m_etiquetas)) {
        e->setWordWrap(false);
        e->show(); // labels made while the frame is up show at once
    }
    setMinimumWidth(0);
    // New texts: the inner layout of the values keeps its old size until told.
    m_valores->invalidate();
    if (layout())
        layout()->invalidate();
    adjustSize();
    // When the natural width exceeds the window's, the labels wrap and the frame takes exactly the
    // window's width, with the height that width needs.
    if (width() > pagina->width() && layout()) {
        for (EtiquetaClic* e : std::as_const(m_etiquetas))
            e->setWordWrap(true);
        const int ancho = pagina->width();
        setMinimumWidth(ancho);
        resize(ancho, qMax(layout()->totalHeightForWidth(ancho), layout()->totalMinimumSize().height()));
    }
    const QPoint origen = caja->mapTo(pagina, QPoint(0, 0));
    // Beside means 2 px to the right of the box. On overflow below, the frame aligns to the page's
    // right edge. On overflow beside, it flips to the left of the box. Example: page 800 wide, box
    // at x 600 and 150 wide, frame 120 wide. That gives x 752, which overflows, so x becomes 600 −
    // 120 − 2 = 478. Both results are clamped at 0.
    QPoint p = debajo ? origen + QPoint(0, caja->height()) : origen + QPoint(caja->width() + 2, 0);
    if (p.x() + width() > pagina->width())
        p.setX(qMax(0, debajo ? pagina->width() - width() : origen.x() - width() - 2));
    // The frame is pushed up to fit the page height, but never above the top.
    if (p.y() + height() > pagina->height())
        p.setY(qMax(0, pagina->height() - height()));
    move(p);
    raise();
    show();
    if (layout())
        layout()->activate();
}

void PopupValores::cerrar()
{
    hide();
}

bool PopupValores::elegir(const QString& texto)
{
    for (EtiquetaClic* e : std::as_const(m_etiquetas)) {
        // Matches the stored value, not the shown text, because PopupInstalacion rewrites the text
        // of its labels.
        if (e->property("valor").toString() == texto) {
            // The target is read once from the QPointer. If it has been destroyed, nothing is
            // written, but the frame still closes and true is returned.
            QLineEdit* destino = m_destino;
            if (destino) {
                destino->setText(texto);
                emit elegido(destino, texto);
            }
            cerrar();
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- PopupAislamiento

PopupAislamiento::PopupAislamiento(QWidget* pagina) : PopupValores(pagina)
{
    m_libre = new QLineEdit(this);
    m_libre->setMaxLength(8);
    m_libre->setToolTip(tr("Máximo 8 caracteres"));
    m_libre->setFixedWidth(70);
    // textEdited fires only for the user's typing, so clear() in abrirPara does not blank the
    // target. The pop-up stays open while the user types.
    connect(m_libre, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (m_destino) {
            m_destino->setText(t);
            emit elegido(m_destino, t);
        }
    });
    auto* cerrarBoton = new QPushButton(tr("Cerrar"), this);
    connect(cerrarBoton, &QPushButton::clicked, this, &PopupValores::cerrar);
    auto* raiz = static_cast<QVBoxLayout*>(layout());
    raiz->addWidget(m_libre);
    raiz->addWidget(cerrarBoton);
}

void PopupAislamiento::abrirPara(QLineEdit* destino, bool soloMil, bool debajo)
{
    m_libre->clear();
    // Offers either "1000" alone or 500, 750 and 1000. abrir places the frame beside the box, then
    // colocarJunto moves it to the requested side.
    abrir(destino, soloMil
                       ? QStringList{QStringLiteral("1000")}
                       : QStringList{QStringLiteral("500"), QStringLiteral("750"), QStringLiteral("1000")});
    colocarJunto(destino, debajo);
}

// ---------------------------------------------------------------- PopupInstalacion

PopupInstalacion::PopupInstalacion(QWidget* pagina, QLineEdit* d, QLineEdit* e, QLineEdit* f)
    : PopupValores(pagina), m_cajas{d, e, f}
{
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(6);
    rejilla->setVerticalSpacing(1);
    const QString letras[3] = {QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")};
    for (int i = 0; i < 3; ++i) {
        rejilla->addWidget(new QLabel(letras[i], this), i, 0);
        // The caller's three boxes become children of the pop-up, so they appear and disappear
        // with it.
        m_cajas[i]->setParent(this);
        m_cajas[i]->setToolTip(tr("Doble Click para seleccionar el valor"));
        m_cajas[i]->setMinimumWidth(380);
        m_cajas[i]->installEventFilter(this);
        rejilla->addWidget(m_cajas[i], i, 1);
    }
    auto* cerrarBoton = new QPushButton(tr("Cerrar"), this);
    connect(cerrarBoton, &QPushButton::clicked, this, &PopupValores::cerrar);
    auto* raiz = static_cast<QVBoxLayout*>(layout());
    raiz->addLayout(rejilla);
    raiz->addWidget(cerrarBoton, 0, Qt::AlignRight);
}

void PopupInstalacion::abrirPara(QLineEdit* destino, bool debajo)
{
    // Built once, on the first call; the order pairs the descriptions with A, B and C.
    static const QStringList descripciones = {
        tr("Conductores aislados H07 bajo tubo aislante flexible corrugado"),
        tr("Conductores aislados H07 bajo tubo aislante rígido en montaje superficial"),
        tr("Canalización prefabricada")};
    abrir(destino, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // Only the visible text gains the description. The "valor" property stays A, B or C, so elegir
    // still finds the labels.
    for (int i = 0; i < m_etiquetas.size(); ++i)
        m_etiquetas[i]->setText(m_etiquetas[i]->property("valor").toString() + QStringLiteral("    ") +
                                descripciones[i]);
    // The user's own descriptions D-F show whole too.
    const int tope = destino ? qMax(380, destino->window()->width() - 60) : 380;
    for (QLineEdit* caja : m_cajas)
        caja->setMinimumWidth(qBound(380, caja->fontMetrics().horizontalAdvance(caja->text()) + 16, tope));
    colocarJunto(destino, debajo);
}

bool PopupInstalacion::eventFilter(QObject* objeto, QEvent* evento)
{
    // A double click on box i writes D, E or F into the target and is swallowed. Without a target,
    // the event passes on.
    if (evento->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 3; ++i) {
            if (objeto == m_cajas[i] && m_destino) {
                const QString letra = QString(QChar(u'D' + i));
                m_destino->setText(letra);
                emit elegido(m_destino, letra);
                cerrar();
                return true;
            }
        }
    }
    return PopupValores::eventFilter(objeto, evento);
}

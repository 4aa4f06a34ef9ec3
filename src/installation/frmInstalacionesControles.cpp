/*
 * Builds the small widgets the installation form's tabs share, and keeps an editable box laid over
 * a list's text field. rellenar fills a list with its signals blocked, leaves it unselected and
 * widens the drop-down. numeroElegido reads back the number stored as each entry's data, so
 * entries from listaFija and from the reference lists are read the same way. cajaSobreLista hands
 * the box to a CajaSobreLista helper owned by the list, which moves the box whenever the list is
 * resized, shown or restyled.
 */
#include "installation/frmInstalacionesControles.h"

#include "core/Ventanas.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace ControlesInstalacion {

namespace {

// The helper has the list as its QObject parent, so it lives as long as the list and is never
// deleted by hand. The box is also reparented to the list and drawn inside it.
class CajaSobreLista : public QObject {
public:
    CajaSobreLista(QComboBox* lista, QLineEdit* caja) : QObject(lista), m_lista(lista), m_caja(caja)
    {
        caja->setParent(lista);
        caja->setFrame(false);
        lista->installEventFilter(this);
        colocar();
    }
    // Returns false, so the list still handles every event itself; only the box's geometry follows
    // it.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::StyleChange)
            colocar();
        return false;
    }

private:
    void colocar()
    {
        // Asks the style where an editable combo's text field would sit, even though the list is
        // not editable. The box then covers exactly that area and leaves the arrow free to open
        // the list.
        QStyleOptionComboBox opcion;
        opcion.initFrom(m_lista);
        opcion.editable = true;
        const QRect r = m_lista->style()->subControlRect(QStyle::CC_ComboBox, &opcion,
                                                         QStyle::SC_ComboBoxEditField, m_lista);
        m_caja->setGeometry(r);
    }
    QComboBox* m_lista;
    QLineEdit* m_caja;
};

} // namespace

int anchoCeldaPiso(const QFont& fuente)
{
    // Takes whichever is larger: twips(525), or seven average characters of the font. With a
    // 7-pixel average character, the font gives a 49-pixel floor.
    return std::max(twips(525), QFontMetrics(fuente).averageCharWidth() * 7);
}

int anchoPotenciaPiso(const QFont& fuente)
{
    // The translated header plus 14 pixels of room, or twips(1000) if that is wider, so the width
    // follows the language shown.
    return std::max(twips(1000), QFontMetrics(fuente).horizontalAdvance(
                                     QCoreApplication::translate("PaginaCertificado", "Potenc.(Kw)")) +
                                     14);
}

void rellenar(QComboBox* combo, const Lista& lista)
{
    // The blocker keeps the list's signals from reaching the form's handlers while entries are
    // replaced and the index is reset; it is released on return.
    const QSignalBlocker bloqueo(combo);
    combo->clear();
    int ancho = 0;
    const QFontMetrics fm(combo->font());
    for (const ElementoLista& e : lista) {
        combo->addItem(e.texto, e.numero);
        ancho = std::max(ancho, fm.horizontalAdvance(e.texto));
    }
    // No entry is chosen after filling, so numeroElegido gives nullopt until one is picked.
    combo->setCurrentIndex(-1);
    // The popup is the longest text plus 40 pixels, capped at 900: a 300-pixel entry gives 340,
    // and a 1000-pixel one gives 900.
    combo->view()->setMinimumWidth(std::min(ancho + 40, 900));
}

Lista listaFija(const QStringList& textos, bool numerada)
{
    Lista l;
    for (int i = 0; i < textos.size(); ++i)
        l.append({textos.at(i), numerada ? i + 1 : i});
    return l;
}

std::optional<qint64> numeroElegido(const QComboBox* c)
{
    if (c->currentIndex() < 0)
        return std::nullopt;
    return c->currentData().toLongLong();
}

QComboBox* crearLista(QWidget* padre, const char* nombre, int caracteres)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    // The list's width comes from the caracteres count, not from its entries.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(caracteres);
    return c;
}

QLabel* etiqueta(const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QWidget* fila(std::initializer_list<QWidget*> widgets, bool estirar)
{
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* x : widgets)
        h->addWidget(x);
    if (estirar)
        h->addStretch(1);
    return w;
}

void cajaSobreLista(QComboBox* lista, QLineEdit* caja)
{
    // The pointer is not kept; the helper is owned by lista and is removed with it.
    new CajaSobreLista(lista, caja);
}

} // namespace ControlesInstalacion

/*
 * Mirrors the tree data into items, each holding the address of the node it shows, which is how
 * items and nodes find each other. Mostrar compares those addresses with the data, repaints or
 * rebuilds the items, then restores the selection. The nodes must outlive any item that is still
 * read through its address, as RefrescarItems does.
 */
#include "geometry/ui/arbol_geometria.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "geometry/principal/arbol_elementos.h"
#include "geometry/ui/iconos.h"
#include "platform/codificacion.h"

namespace {

constexpr int kRolNodo = Qt::UserRole;
constexpr int kRolImagen = Qt::UserRole + 1;

void Pintar(QTreeWidgetItem& item, const NodoArbol& nodo) {
    item.setText(0, TextoModelo(nodo.texto));
    item.setIcon(0, IconoElemento(ListaImagenes::Arbol, nodo.imagen));
    item.setData(0, kRolImagen, nodo.imagen);
}

// Builds the item with its whole subtree by recursion. Nothing owns the result until the caller
// adds it to a parent item or to the tree.
QTreeWidgetItem* Crear(const NodoArbol& nodo) {
    auto* item = new QTreeWidgetItem();
    item->setData(0, kRolNodo, QVariant::fromValue(reinterpret_cast<quintptr>(&nodo)));
    Pintar(*item, nodo);
    for (const auto& hijo : nodo.hijos) {
        item->addChild(Crear(*hijo));
    }
    return item;
}

}  // namespace

QString TextoModelo(const std::string& texto) {
    return QString::fromStdString(plataforma::Utf8DesdeCp1252(texto));
}

ArbolGeometria::ArbolGeometria(QWidget* padre) : QTreeWidget(padre) {
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setExpandsOnDoubleClick(false);
    setItemsExpandable(false);  // a node, once expanded, stays so
    setRootIsDecorated(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Whole names, scrolled sideways, rather than names cut at the panel's width.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ArbolGeometria::Mostrar(const ArbolElementos& arbol) {
    // Restoring the selection below must not look like a user's choice, so this widget's signals
    // stay blocked until the method returns.
    const QSignalBlocker bloqueo(this);
    // The items stay when they show the same nodes in the same order (the view keeps its
    // scrolling); a tree rebuilt from the model is shown anew.
    const std::vector<NodoArbol*> nodos = arbol.Nodos();
    std::size_t i = 0;
    bool mismos = true;
    for (QTreeWidgetItemIterator it(this); mismos && *it != nullptr; ++it, ++i) {
        // Only addresses are compared, so a node that no longer exists is not read here.
        mismos = i < nodos.size() && Nodo(*it) == nodos[i];
    }
    // The count catches data longer than the tree: with 3 items and 5 nodes the loop ends with
    // mismos true and i at 3, and the tree is rebuilt.
    if (mismos && i == nodos.size()) {
        RefrescarItems();
    } else {
        clear();
        if (arbol.raiz != nullptr) {
            addTopLevelItem(Crear(*arbol.raiz));
            // The user cannot expand nodes, so children left collapsed here would stay out of
            // reach.
            expandAll();
        }
    }
    if (QTreeWidgetItem* elegido = Item(arbol.seleccionado)) {
        setCurrentItem(elegido);
    } else {
        clearSelection();
        setCurrentItem(nullptr);
    }
}

NodoArbol* ArbolGeometria::Nodo(const QTreeWidgetItem* item) {
    if (item == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<NodoArbol*>(item->data(0, kRolNodo).value<quintptr>());
}

QTreeWidgetItem* ArbolGeometria::Item(const NodoArbol* nodo) const {
    if (nodo == nullptr) {
        return nullptr;
    }
    // The iterator takes only a non-const tree; the search changes nothing.
    for (QTreeWidgetItemIterator it(const_cast<ArbolGeometria*>(this)); *it != nullptr; ++it) {
        if (Nodo(*it) == nodo) {
            return *it;
        }
    }
    return nullptr;
}

void ArbolGeometria::RefrescarItems() {
    for (QTreeWidgetItemIterator it(this); *it != nullptr; ++it) {
        if (const NodoArbol* nodo = Nodo(*it)) {
            Pintar(**it, *nodo);
        }
    }
}

void ArbolGeometria::mousePressEvent(QMouseEvent* evento) {
    QTreeWidget::mousePressEvent(evento);
    if (evento->button() == Qt::RightButton) {
        if (QTreeWidgetItem* item = itemAt(evento->pos())) {
            setCurrentItem(item);
        }
    }
}

void ArbolGeometria::keyPressEvent(QKeyEvent* evento) {
    const QTreeWidgetItem* antes = currentItem();
    QTreeWidget::keyPressEvent(evento);
    QTreeWidgetItem* ahora = currentItem();
    // A key that leaves the current item where it was, such as Up on the first row, emits nothing.
    if (ahora != nullptr && ahora != antes) {
        emit SeleccionMovidaConTeclado(ahora);
    }
}

#pragma once
// The geometry window's element tree on screen: a read-only QTreeWidget that mirrors the window's
// tree data (text, icon by image index, the node it shows), keeps every node expanded, selects
// one node at a time (a right click selects too) and never opens a node on double click: that is
// the edit view's. A key that moves the selection says so, as a click does.

#include <QTreeWidget>

struct ArbolElementos;
struct NodoArbol;

class ArbolGeometria : public QTreeWidget {
    Q_OBJECT

  public:
    explicit ArbolGeometria(QWidget* padre = nullptr);

    // Rebuilds the items from the tree data and selects its selected node.
    void Mostrar(const ArbolElementos& arbol);
    // The node an item shows; null for none.
    static NodoArbol* Nodo(const QTreeWidgetItem* item);
    // The item of that node; null when the tree shows none.
    QTreeWidgetItem* Item(const NodoArbol* nodo) const;
    // Each item's text and icon again from its node.
    void RefrescarItems();

  signals:
    // The selection was moved to this item by a key (arrows, paging, a typed name).
    void SeleccionMovidaConTeclado(QTreeWidgetItem* item);

  protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
};

// The tree's text of a model name (Windows-1252).
QString TextoModelo(const std::string& texto);

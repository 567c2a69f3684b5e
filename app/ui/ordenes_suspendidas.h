#pragma once
// Commands held still while a long piece of work runs under the wait loop of the user-interface
// services: the widgets are disabled (with their children) and the user's input made meanwhile
// is dropped by the loop, not kept to be carried out late; at the end the widgets are enabled
// again.

#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <vector>

class OrdenesSuspendidas {
  public:
    explicit OrdenesSuspendidas(std::initializer_list<QWidget*> ordenes);
    ~OrdenesSuspendidas();
    OrdenesSuspendidas(const OrdenesSuspendidas&) = delete;
    OrdenesSuspendidas& operator=(const OrdenesSuspendidas&) = delete;

  private:
    std::vector<QPointer<QWidget>> ordenes_;
};

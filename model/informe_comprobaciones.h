#pragma once
// Where the model's definition checks report, for the program's error list: the status of a
// kind's category ("bien" or "mal") and each finding, in Windows-1252 as the list's file holds
// them. The error list sets itself here; with none set, reports go nowhere.

#include <string_view>

class InformeComprobaciones {
  public:
    virtual ~InformeComprobaciones() = default;
    virtual void PonerEstado(int tipo, std::string_view estado) = 0;
    virtual void AnadirError(int tipo, std::string_view texto) = 0;
};

// Not owned; released with the other singletons.
void PonerInformeComprobaciones(InformeComprobaciones* informe);
void InformarEstado(int tipo, std::string_view estado);
void InformarError(int tipo, std::string_view texto);

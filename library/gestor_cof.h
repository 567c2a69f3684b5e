#pragma once
// The operating-conditions manager: loads the program's library of schedules and operating
// conditions, "COF.LIB" in the library folder, into the standard (kind 0) libraries. After a load
// only the annual schedules and the conditions stay; the week and day schedules they were made of
// are dropped again. The controller releases the libraries and loads the file again each time the
// project is cleared.

#include <filesystem>
#include <string>

#include "common/objeto_base.h"

class bdCondicionOperacion;
class bdDescripcionCondicion;
class bdHorariosAnuales;
class bdHorariosDiarios;
class bdHorariosSemanales;

// What a load of an operating-conditions file leaves in the standard libraries.
struct LibreriasCOF {
    bdHorariosAnuales* anuales = nullptr;
    bdCondicionOperacion* condiciones = nullptr;
};

// Week, day and annual schedules of the file (then the week and day libraries are released, the
// annual schedules having copied what they name), then its conditions. A missing or unreadable
// file is reported and loads nothing.
LibreriasCOF LeerFicheroCOF(const std::filesystem::path& ruta);

class GestorCOF : public ObjetoBase {
  public:
    // The manager of the kind (0, 2, 3 or 6), created on first use; null for any other kind.
    static GestorCOF* Instancia(int tipo);

    // Takes the libraries of its kind (those the kind has).
    GestorCOF(std::string nombre, int tipoDeLibreria);
    // Releases its libraries.
    ~GestorCOF() override;

    // Releases the description, week, day, annual and condition libraries it holds; nothing when
    // it holds no condition library.
    void LiberarLibrerias();
    // Week, day and annual schedules of "COF.LIB" (then the week and day libraries are released),
    // then its conditions. A missing or unreadable file is reported and loads nothing.
    void CargarCOF();
    // Conditions, descriptions, week, day and annual schedules of the text, in that order.
    void LeerDeBDL(LeerBDL& lector) override;

  private:
    int tipoGestor_;
    bdCondicionOperacion* condiciones_ = nullptr;
    bdDescripcionCondicion* descripciones_ = nullptr;
    bdHorariosSemanales* semanales_ = nullptr;
    bdHorariosDiarios* diarios_ = nullptr;
    bdHorariosAnuales* anuales_ = nullptr;
};

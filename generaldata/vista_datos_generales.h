#pragma once
// The view of the project's general data and their dialog "Datos generales". It fills the dialog
// from the general data and the locality table, keeps the zone, locality and altitude consistent
// while the user edits them, and on "Aceptar" writes the dialog back, copies the situation plan
// into the image folder, writes the keys file "RDG.txt" and adjusts the constructions' insulation
// to the year band. The controller makes one for the whole run; no command of the program shows
// it.
//
// A locality that the table lacks leaves "Población" and "Zona" as they are rather than storing
// them empty, so the project's values survive; the edits refuse a double quote (see TextoAdmitido).

#include <memory>
#include <string>
#include <string_view>

#include "common/vista.h"
#include "generaldata/vista_datos_generales_formulario.h"

class Ciudad;
class DatosGenerales;

class VistaDatosGenerales : public Vista {
  public:
    // Keeps the general data, makes their "Población" the table's current locality and makes the
    // dialog.
    VistaDatosGenerales(DatosGenerales& datos, const FabricaDialogo<VistaDatosGenerales>& fabrica);
    ~VistaDatosGenerales() override;

    // Rellenar, the accept mark to 0, the dialog modally.
    int Mostrar() override;
    // As Mostrar; true when the dialog was accepted.
    bool MostrarModal() override;
    void Rellenar() override;
    // Stores the dialog; true when the general data rejected a value (the dialog stays open).
    bool Aceptar() override;
    void Actualizar() override {}

    // The dialog's handlers.
    // "Aceptar": stores; when accepted, the accept mark to 1 and the change recorded. True when
    // the dialog must close.
    bool PulsarAceptar();
    void PulsarCancelar() { formulario_.aceptado = 0; }
    // Each showing, after the fill: certification boxes, previews and header (the first page).
    void AlMostrar();
    // The zone chosen in the zone list.
    void CambiarZona(int indice);
    // The locality chosen in the locality list.
    void CambiarLocalidad(int indice);
    // A picture chosen with "Examinar" (empty when the user chose no name); the user cancelling
    // the file dialog changes nothing.
    void ExaminarEdificio(const std::string& fichero);
    void ExaminarPlano(const std::string& fichero);

    // The localities of the zone shown, and the general data's locality selected among them.
    void RellenarLocalidades();
    // The zone, locality and altitude of the locality shown.
    void SeleccionarLocalidad();
    std::string ObtenerTextoDatos(std::string_view nombre) const;

    FormularioDatosGenerales& Formulario() { return formulario_; }

  private:
    void PasoAltitud();
    void AjustarAislamiento();
    void PasoImagenEdificio();
    void PasoImagenPlano();
    void Examinar(const std::string& fichero, bool plano);

    DatosGenerales& datos_;
    Ciudad& ciudad_;
    FormularioDatosGenerales formulario_;
    std::unique_ptr<DialogoVista> dialogo_;
};

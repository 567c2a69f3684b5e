#pragma once
// The 3-D view's context menu as plain data: a double click picks every drawn element under the
// mouse, and the menu gets one entry per record hit, in the scene's order, with the commands that
// suit the record's kind. Entries carry the drawing id; the window looks the record up again when
// an action runs, so an entry never holds a record the scene may have dropped.
//
//   kind                 caption          image   submenu
//   floor (1)            floor name       0       Editar, Eliminar, Eliminar Cerramientos (no
//                                                 action), Crear Cubierta
//   space (2)            space name       1       Editar
//   exterior wall (3)    element name     3       Editar, Eliminar, Cambiar a... (Cubierta 35,
//                                                 Cerramiento en Contacto con el Terreno 21,
//                                                 Medianera 21)
//   window (4)           element name     2       Editar
//   partition (5)        element name     4       Editar
//   ground contact (6)   element name     21      Editar
//   roof (8)             element name     35      Editar
//   shading solid (54)   element name     none    none
//
// An entry's own action marks its element; it runs on a click and when its submenu opens.

#include <string>
#include <vector>

#include "geometry/principal/registro_escena.h"

class VistasEdicion;
struct EstadoVentanaPrincipal;

enum class AccionMenu {
    Ninguna,
    Marcar,
    Editar,
    Eliminar,
    CrearCubierta,
    CambiarAMuroCub,
    CambiarAMuroTer,
    CambiarAMuroMed,
};

inline constexpr int kSinImagen = -1;

struct EntradaMenu {
    std::string titulo;  // Windows-1252, as the model names it
    int imagen = kSinImagen;
    AccionMenu accion = AccionMenu::Ninguna;
    int idDibujo = 0;
    std::vector<EntradaMenu> submenu;
};

// One entry per record, in their order; none for no record.
std::vector<EntradaMenu> DescribirMenu(const std::vector<RegistroEscena>& tocados);

// Runs an entry's action on the record it names.
void EjecutarAccionMenu(EstadoVentanaPrincipal& estado, VistasEdicion& vistas, AccionMenu accion,
                        const RegistroEscena& registro);

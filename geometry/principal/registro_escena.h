#pragma once
// What an entry of the 3-D view's context menu hands to the command it starts: the scene record
// of the element the menu was built for, as far as the commands read it. The window copies it
// from the scene's record; the commands take the element and its kind from here, never from the
// picked actor.

#include <string>

class ObjetoBase;

struct RegistroEscena {
    int tipo = 0;  // the drawn element's kind code, or 54 for a shading solid
    std::string nombrePlanta;
    std::string nombreEspacio;
    std::string nombreElemento;  // a shading solid's label
    int idDibujo = 0;
    ObjetoBase* elemento = nullptr;  // none for shading solids
};

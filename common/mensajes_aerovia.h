#pragma once
// The message service through which the desktop program's core reaches the user: the window sets
// its dialogs, tests a recorder. Until one is set, messages go to standard error.

#include "common/leer_bdl.h"
#include "platform/mensajes.h"

plataforma::ServicioMensajes& MensajesAerovia();
// The service is not owned; null goes back to standard error.
void PonerMensajesAerovia(plataforma::ServicioMensajes* servicio);

// Reader options of the desktop program: its variant, its warnings to the message service.
OpcionesLector OpcionesLectorAerovia();

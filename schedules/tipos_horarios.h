#pragma once
// Registers with the object factory the classes of this folder: annual (33), week (34) and day
// (35) schedules and operating conditions (36). The program calls it at start-up, the tests in
// each fixture.

void RegistrarTiposHorarios();

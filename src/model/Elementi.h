#pragma once
// The picture model: the picture and every element class.
#include "model/Element.h"
#include "model/Funkcija.h"
#include "model/KoordinatnaOs.h"
#include "model/KoordinatniS.h"
#include "model/Napis.h"
#include "model/Prostor.h"
#include "model/Regresija.h"
#include "model/Slika.h"
#include "model/Tocke.h"

// Registers the element classes (and the picture) with the class registry,
// so that documents can be read. Safe to call more than once.
void RegisterElementClasses();

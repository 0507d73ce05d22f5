#pragma once

// What every screen is given: the console and the one field editor whose
// insert mode carries from field to field.

#include "console/console.h"
#include "widgets/field_editor.h"

namespace pvns {

struct Ui {
  Console& console;
  FieldEditor& editor;
};

}  // namespace pvns

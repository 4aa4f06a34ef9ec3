# Fails when a logic file (one that builds into voltrix_logic) includes a
# QtWidgets header: logic must be testable without widgets.
file(READ ${LISTA} archivos)
set(malos "")
foreach(f ${archivos})
  file(STRINGS ${f} lineas REGEX "#include[ \t]*[<\"](QtWidgets/|Q(Widget|Dialog|MessageBox|LineEdit|ComboBox|TableWidget|TableView|PushButton|Label|TabWidget|MainWindow|MdiArea|Application|GroupBox|CheckBox|RadioButton|SpinBox|InputDialog|FileDialog|Menu|Action|HeaderView|GridLayout|VBoxLayout|HBoxLayout|FormLayout|TextEdit|PlainTextEdit|ScrollArea|ListWidget|DateEdit|GraphicsView|Frame)[>\"])")
  if(lineas)
    list(APPEND malos "${f}: ${lineas}")
  endif()
endforeach()
if(malos)
  string(REPLACE ";" "\n" texto "${malos}")
  message(FATAL_ERROR "Logic files that include widget headers:\n${texto}")
endif()

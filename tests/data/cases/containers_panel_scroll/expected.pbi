; Dehnwerk 0.6beta: size handler for form.pbf (project project.dwkp). Written by the tool; save again instead of editing.
; XIncludeFile "form_resize.pbi" after the form's code, then call DehnwerkBind_Window_0() right after OpenWindow_0().

Procedure DehnwerkResize_Window_0()
  ResizeGadget(Container_0,#PB_Ignore,#PB_Ignore,WindowWidth(Window_0)-10-10,#PB_Ignore)
  ResizeGadget(String_Name,#PB_Ignore,#PB_Ignore,GadgetWidth(Container_0)-20-100,#PB_Ignore)
  ResizeGadget(Panel_0,#PB_Ignore,#PB_Ignore,WindowWidth(Window_0)-230-10,WindowHeight(Window_0)-50-80)
  ResizeGadget(Container_Notes,#PB_Ignore,#PB_Ignore,GadgetWidth(Panel_0)-10-5,GadgetHeight(Panel_0)-35-5)
  ResizeGadget(Editor_Notes,#PB_Ignore,#PB_Ignore,GadgetWidth(Container_Notes)-5-5,GadgetHeight(Container_Notes)-35-5)
  ResizeGadget(Button_Clear,GadgetWidth(Container_Notes)-195+95,GadgetHeight(Container_Notes)-55+25,#PB_Ignore,#PB_Ignore)
  ResizeGadget(ScrollArea_0,WindowWidth(Window_0)-430+210,#PB_Ignore,#PB_Ignore,WindowHeight(Window_0)-50-80)
  ResizeGadget(Image_Logo,GadgetWidth(ScrollArea_0)-380+180,#PB_Ignore,#PB_Ignore,#PB_Ignore)
  ResizeGadget(Button_Save,WindowWidth(Window_0)-210+100,WindowHeight(Window_0)-70+30,#PB_Ignore,#PB_Ignore)
EndProcedure

Procedure DehnwerkBind_Window_0()
  WindowBounds(Window_0, 450, 260, #PB_Ignore, #PB_Ignore)
  BindEvent(#PB_Event_SizeWindow, @DehnwerkResize_Window_0(), Window_0)
  DehnwerkResize_Window_0()
EndProcedure

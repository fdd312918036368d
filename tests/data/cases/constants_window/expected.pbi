; Dehnwerk 0.6beta: size handler for form.pbf (project project.dwkp). Written by the tool; save again instead of editing.
; XIncludeFile "form_resize.pbi" after the form's code, then call DehnwerkBind_Window_0() right after OpenWindow_0().

Procedure DehnwerkResize_Window_0()
  ResizeGadget(#Editor_0,#PB_Ignore,#PB_Ignore,WindowWidth(#Window_0)-10-10,WindowHeight(#Window_0)-50-10)
  ResizeGadget(#Button_0,WindowWidth(#Window_0)-320+100,WindowHeight(#Window_0)-65+25,#PB_Ignore,#PB_Ignore)
  ResizeGadget(#Button_1,WindowWidth(#Window_0)-210+100,WindowHeight(#Window_0)-65+25,#PB_Ignore,#PB_Ignore)
  ResizeGadget(#Text_0,#PB_Ignore,WindowHeight(#Window_0)-55+20,#PB_Ignore,#PB_Ignore)
EndProcedure

Procedure DehnwerkBind_Window_0()
  WindowBounds(#Window_0, 430, 61, #PB_Ignore, #PB_Ignore)
  BindEvent(#PB_Event_SizeWindow, @DehnwerkResize_Window_0(), #Window_0)
  DehnwerkResize_Window_0()
EndProcedure

; Dehnwerk 0.6beta: size handler for form.pbf (project project.dwkp). Written by the tool; save again instead of editing.
; XIncludeFile "form_resize.pbi" after the form's code, then call DehnwerkBind_Main() right after OpenMain().

Procedure DehnwerkResize_Main()
  ResizeGadget(List,#PB_Ignore,#PB_Ignore,WindowWidth(Main)-230-10,WindowHeight(Main)-270-10)
  ResizeGadget(Side,WindowWidth(Main)-430+210,#PB_Ignore,#PB_Ignore,WindowHeight(Main)-270-10)
  ResizeGadget(Apply,#PB_Ignore,GadgetHeight(Side)-70+30,#PB_Ignore,#PB_Ignore)
  ResizeGadget(Tabs,#PB_Ignore,WindowHeight(Main)-480+220,WindowWidth(Main)-10-10,#PB_Ignore)
  ResizeGadget(Log,#PB_Ignore,#PB_Ignore,GadgetWidth(Tabs)-9-5,GadgetHeight(Tabs)-65-5)
  ResizeGadget(Clear,GadgetWidth(Tabs)-214+100,GadgetHeight(Tabs)-85+25,#PB_Ignore,#PB_Ignore)
  ResizeGadget(Status,#PB_Ignore,WindowHeight(Main)-50+20,WindowWidth(Main)-10-10,#PB_Ignore)
EndProcedure

Procedure DehnwerkBind_Main()
  WindowBounds(Main, 241, 320, #PB_Ignore, #PB_Ignore)
  BindEvent(#PB_Event_SizeWindow, @DehnwerkResize_Main(), Main)
  DehnwerkResize_Main()
EndProcedure

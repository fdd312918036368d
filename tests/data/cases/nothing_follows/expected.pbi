; Dehnwerk 0.6beta: size handler for form.pbf (project project.dwkp). Written by the tool; save again instead of editing.
; XIncludeFile "form_resize.pbi" after the form's code, then call DehnwerkBind_WindowMain() right after OpenWindowMain().

Procedure DehnwerkResize_WindowMain()
  ; No gadget follows the window's size: there is nothing to resize.
EndProcedure

Procedure DehnwerkBind_WindowMain()
  WindowBounds(WindowMain, 490, 310, #PB_Ignore, #PB_Ignore)
  BindEvent(#PB_Event_SizeWindow, @DehnwerkResize_WindowMain(), WindowMain)
  DehnwerkResize_WindowMain()
EndProcedure

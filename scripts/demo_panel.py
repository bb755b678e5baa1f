#!/usr/bin/python3
"""A plain top panel for the demo session, so the strip is seen where it lives: a dark dock window
across the screen with a menu label on the left and a clock in the middle. It reserves the top
edge only over its left half, leaving the right end to the strip. Usage: demo_panel.py [height]"""
import subprocess
import sys
import time
import tkinter

height = int(sys.argv[1]) if len(sys.argv) > 1 else 24
root = tkinter.Tk(className="DemoPanel")
width = root.winfo_screenwidth()
background, text = "#202124", "#e8eaed"
root.geometry(f"{width}x{height}+0+0")
root.wm_attributes("-type", "dock")
root.configure(bg=background)
font = ("DejaVu Sans", 10)
tkinter.Label(root, text="Applications", fg=text, bg=background, font=(*font, "bold")).pack(side="left", padx=10)
tkinter.Label(root, text="Places", fg=text, bg=background, font=font).pack(side="left", padx=4)
tkinter.Label(root, text=time.strftime("%a %d %b  %H:%M"), fg=text, bg=background, font=(*font, "bold")).place(
    relx=0.5, rely=0.5, anchor="center")
root.update_idletasks()
# left, right, top, bottom, then the start and end of each edge's span.
strut = [0, 0, height, 0, 0, 0, 0, 0, 0, width // 2, 0, 0]
subprocess.run(["xprop", "-id", root.wm_frame(), "-f", "_NET_WM_STRUT_PARTIAL", "32c",
                "-set", "_NET_WM_STRUT_PARTIAL", ",".join(map(str, strut))], check=False)
root.mainloop()

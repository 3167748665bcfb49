#!/usr/bin/env python3
"""Real clients beside each other on one flood server, in one run.

A chat server on 127.0.0.1 just real enough for a client to register and
be in the room "#sala" takes each client in turn: once it is in the room and
has settled, the server sends the test's lines and a PING behind them, and
times the PONG. Reported per client: the time to the PONG, the client's
resident memory before (its start-up floor) and after, and its peak.

  xvfb-run -a -s "-ac -screen 0 1280x1024x24" bench/peers.py [--lines N] [--names N] [--rounds R] [CLIENT ...]

CLIENT is one of: trovelin (build/bin/bench_client), trovelin=BUILD_FOLDER
(another build of it), hexchat, irssi; trovelin, hexchat and irssi when none
is named. --lines floods the room with N chat lines (100,000
unless given); --names sends a names list of N users into the room instead.
--rounds repeats the test R times on the same connection (memory after each).
The bench's own sending takes about 0.02 s for 100,000 lines. HexChat will
not connect as root (a box asks to be closed first): as root it runs as the
user nobody, which the display lets in when it allows every client (-ac).
"""
import argparse
import os
import select
import shutil
import socket
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
BUILD = os.environ.get("BUILD_DIR", os.path.join(HERE, "..", "build"))
TEXTS = [b"hola a todos :) que tal", b"jajaja :D", b"\x0304rojo\x03 y \x02negrita\x02",
         b"una linea de charla corriente sin nada especial", b"alguien de Lima? //07"]


def chat_flood(total, token):
    lines = [b":nick%d!u@10.0.%d.1 PRIVMSG #sala :%s\r\n" % (i % 700, i % 250, TEXTS[i % 5]) for i in range(total)]
    return b"".join(lines) + b"PING :" + token + b"\r\n"


def names_list(users, nick, token):
    out, line = [], []
    for i in range(users):
        line.append((b"@" if i % 50 == 0 else b"+" if i % 20 == 0 else b"") + b"usuario%d" % i)
        if sum(len(n) + 1 for n in line) > 380 or i == users - 1:
            out.append(b":irc.bench 353 " + nick + b" = #sala :" + b" ".join(line) + b"\r\n")
            line = []
    out.append(b":irc.bench 366 " + nick + b" #sala :End of NAMES list\r\n")
    return b"".join(out) + b"PING :" + token + b"\r\n"


def memory(pid):
    """Resident and peak memory of a process, in MiB."""
    values = {}
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(rest.split()[0]) / 1024
    return values.get("VmRSS", -1), values.get("VmHWM", -1)


class Client:
    """One connection: registration, the room, and what the client sends."""

    def __init__(self, conn):
        self.conn = conn
        self.buffer = b""
        self.nick = b"yo"
        self.joined = False
        self.registered = False
        self.registered_at = 0.0

    def send(self, data):
        self.conn.sendall(data)

    def lines(self, timeout):
        ready, _, _ = select.select([self.conn], [], [], timeout)
        if not ready:
            return []
        data = self.conn.recv(1 << 16)
        if not data:
            raise ConnectionError("the client closed the connection")
        self.buffer += data
        *complete, self.buffer = self.buffer.split(b"\n")
        return [l.rstrip(b"\r") for l in complete]

    def answer(self, line):
        words = line.split(b" ")
        command = words[0].upper()
        if command == b"CAP" and len(words) > 1 and words[1].upper() == b"LS":
            self.send(b":irc.bench CAP * LS :\r\n")
        elif command == b"NICK" and len(words) > 1:
            self.nick = words[1].lstrip(b":")
        elif command == b"USER" and not self.registered:
            self.registered = True
            n = self.nick
            self.send(b":irc.bench 001 " + n + b" :Bienvenido\r\n"
                      b":irc.bench 002 " + n + b" :Your host is irc.bench\r\n"
                      b":irc.bench 003 " + n + b" :This server was created today\r\n"
                      b":irc.bench 004 " + n + b" irc.bench bench o o\r\n"
                      b":irc.bench 005 " + n + b" CHANTYPES=# PREFIX=(ov)@+ NETWORK=Bench :are supported\r\n"
                      b":irc.bench 375 " + n + b" :- Mensaje del dia\r\n"
                      b":irc.bench 372 " + n + b" :- Bienvenidos\r\n"
                      b":irc.bench 376 " + n + b" :End of MOTD\r\n")
            self.registered_at = time.monotonic()
        elif command == b"JOIN" and len(words) > 1 and not self.joined:
            self.join()
        elif command == b"PING" and len(words) > 1:
            self.send(b":irc.bench PONG irc.bench " + words[1] + b"\r\n")
        elif command == b"MODE" or command == b"WHO":
            pass

    def join(self):
        self.joined = True
        n = self.nick
        self.send(b":" + n + b"!u@h JOIN :#sala\r\n:irc.bench 353 " + n + b" = #sala :" + n + b" ana luis\r\n"
                  b":irc.bench 366 " + n + b" #sala :End of NAMES list\r\n")

    def serve(self, seconds, until=None):
        """Answers the client for a while, or until it sent a line that until() accepts; that line or None."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            for line in self.lines(max(0.0, min(0.05, end - time.monotonic()))):
                if until and until(line):
                    return line
                self.answer(line)
            # A client that does not join by itself is put in the room, as a server may.
            if self.registered and not self.joined and time.monotonic() - self.registered_at > 2:
                self.join()
        return None


def start(name, port, home):
    if name == "trovelin" or name.startswith("trovelin="):
        # trovelin=BUILD_FOLDER: another build of the program, to compare.
        build = name.partition("=")[2] or BUILD
        command = [os.path.join(build, "bin", "bench_client"), str(port)]
    elif name == "hexchat":
        command = ["hexchat", "-d", home, "--no-plugins", "irc://127.0.0.1:%d/#sala" % port]
        if os.geteuid() == 0:
            os.chown(home, 65534, 65534)
            command = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] + command
    elif name == "irssi":
        # A terminal program: script gives it one.
        command = ["script", "-qfec", "irssi --home=%s -n yo -c 127.0.0.1 -p %d" % (home, port), "/dev/null"]
    else:
        raise SystemExit("unknown client " + name)
    env = dict(os.environ, TERM="xterm", HOME=home, DBUS_SESSION_BUS_ADDRESS="disabled:")
    env.pop("QT_QPA_PLATFORM", None)
    return subprocess.Popen(command, env=env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)


def client_pid(process, name):
    """The client itself (irssi runs under script; setpriv becomes hexchat)."""
    if name != "irssi":
        return process.pid
    for _ in range(100):
        children = subprocess.run(["pgrep", "-P", str(process.pid)], capture_output=True, text=True).stdout.split()
        if children:
            return int(children[0])
        time.sleep(0.05)
    return process.pid


def run(name, args):
    home = tempfile.mkdtemp(prefix="peers-%s-" % name.partition("=")[0])
    if name == "hexchat":
        # No first-run network list, no server tab questions, no log files.
        with open(os.path.join(home, "hexchat.conf"), "w") as conf:
            conf.write("gui_slist_skip = 1\nirc_nick1 = yo\nirc_nick2 = yo_\nirc_nick3 = yo__\n"
                       "irc_user_name = yo\nirc_logging = 0\ntext_replay = 0\ngui_join_dialog = 0\n"
                       "gui_win_width = 1100\ngui_win_height = 800\n" + os.environ.get("PEERS_HEXCHAT_CONF", ""))
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(1)
    port = listener.getsockname()[1]
    process = start(name, port, home)
    try:
        ready, _, _ = select.select([listener], [], [], 30)
        if not ready:
            print("%s: did not connect" % name)
            return
        conn, _ = listener.accept()
        conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        client = Client(conn)
        deadline = time.monotonic() + 30
        while not client.joined and time.monotonic() < deadline:
            client.serve(0.2)
        if not client.joined:
            print("%s: did not join" % name)
            return
        client.serve(args.settle)
        pid = client_pid(process, name)
        floor, _ = memory(pid)
        for r in range(1, args.rounds + 1):
            token = b"fin%d" % r
            data = names_list(args.names, client.nick, token) if args.names else chat_flood(args.lines, token)
            what = "%d names" % args.names if args.names else "%d lines" % args.lines
            before, _ = memory(pid)
            started = time.monotonic()
            # Sent whole while the client's answers are read, so neither side waits on the other.
            sent = 0
            conn.setblocking(False)
            pong = None
            while pong is None:
                writable = [conn] if sent < len(data) else []
                readable, writable, _ = select.select([conn], writable, [], 60)
                if not readable and not writable:
                    break
                if writable:
                    try:
                        sent += conn.send(data[sent:sent + (1 << 20)])
                    except BlockingIOError:
                        pass
                if readable:
                    chunk = conn.recv(1 << 16)
                    if not chunk:
                        break
                    client.buffer += chunk
                    *complete, client.buffer = client.buffer.split(b"\n")
                    for line in complete:
                        line = line.rstrip(b"\r")
                        if line.upper().startswith(b"PONG") and token in line:
                            pong = time.monotonic() - started
                        else:
                            client.answer(line)
            conn.setblocking(True)
            if pong is None:
                print("%s: no PONG after %s" % (name, what))
                return
            client.serve(args.after)
            after, peak = memory(pid)
            if args.shot:
                subprocess.run([os.path.join(BUILD, "bin", "grabscreen"),
                                os.path.join(args.shot, "%s-%d.png" % (name, r))], stderr=subprocess.DEVNULL)
            print("%-8s %s to the PONG in %.3f s; memory: start-up floor %.1f MiB, before %.1f MiB, after %.1f MiB "
                  "(+%.1f), peak %.1f MiB" % (name, what, pong, floor, before, after, after - before, peak))
            sys.stdout.flush()
    finally:
        os.killpg(process.pid, 15)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, 9)
        listener.close()
        shutil.rmtree(home, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lines", type=int, default=100000)
    parser.add_argument("--names", type=int, default=0)
    parser.add_argument("--rounds", type=int, default=1)
    parser.add_argument("--settle", type=float, default=3, help="seconds in the room before the test")
    parser.add_argument("--after", type=float, default=1, help="seconds after the PONG before the memory")
    parser.add_argument("--shot", help="a folder for a picture of the screen after each test")
    parser.add_argument("clients", nargs="*", default=["trovelin", "hexchat", "irssi"])
    args = parser.parse_args()
    for name in args.clients:
        run(name, args)


if __name__ == "__main__":
    main()

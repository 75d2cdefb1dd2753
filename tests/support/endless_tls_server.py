#!/usr/bin/env python3
"""A TLS server on 127.0.0.1 that answers every request with an endless body.

ALPN offers h2 and http/1.1; the client's choice is spoken. Each answer is a 200
without a length whose body never ends: it is sent as fast as the client takes
it (over HTTP/2 as far as its flow-control windows allow) until the client
closes the connection or resets the stream.

With --endless KIND it speaks HTTP/1.1 only and none of what it sends is body
a reader gets: "chunk" a chunked answer whose first chunk-size line is an
endless run of digits, "status" an endless status line, "header" an endless
header line, "unauthorized" a 401 with an endless body (Qt keeps a 401's body
for its authentication and gives none of it to the reader).

Lines on stdout, for the test:
  port N           listening
  request P        a request for path P came in whole (P is "h2 /path" or
                   "http/1.1 /path"); its body waits for a line on stdin, so
                   the test can hold the client's thread before any of it flows
  held N           the first N body bytes were sent before the client took no
                   more (nothing could be sent for 0.2 s), before --hold-cap
                   bytes were sent or before the client ended the answer,
                   whichever came first; once per answer
"""

import argparse
import select
import socket
import ssl
import sys
import threading

import h2.config
import h2.connection
import h2.events
import h2.exceptions

PIECE = b"x" * 16384
HEAD = b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
# What each answer starts with, and the piece sent after it without end.
ANSWERS = {
    "body": (HEAD + b"\r\n", PIECE),
    "chunk": (HEAD + b"Transfer-Encoding: chunked\r\n\r\n", b"1" * 16384),
    "status": (b"HTTP/1.1 200 ", b"O" * 16384),
    "header": (HEAD + b"X-Endless: ", b"a" * 16384),
    "unauthorized": (b"HTTP/1.1 401 Unauthorized\r\nConnection: close\r\n\r\n", PIECE),
}
STALL_SECONDS = 0.2
lock = threading.Lock()
go_lock = threading.Lock()


def say(line):
    with lock:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


def announce(request):
    """Says the request came and waits for the test's go."""
    with go_lock:
        say("request " + request)
        sys.stdin.readline()


class Answer:
    """Counts one answer's body and says when the client took no more."""

    def __init__(self, cap):
        self.cap = cap
        self.sent = 0
        self.told = False

    def add(self, n):
        self.sent += n
        if not self.told and self.sent >= self.cap:
            self.hold()

    def hold(self):
        if not self.told:
            self.told = True
            say("held %d" % self.sent)


def wait(sock, readable, writable):
    """Waits at most STALL_SECONDS; returns (readable, writable)."""
    if readable and sock.pending():
        return True, False
    r, w, _ = select.select([sock] if readable else [], [sock] if writable else [], [], STALL_SECONDS)
    return bool(r), bool(w)


def recv(sock):
    try:
        return sock.recv(65536)
    except (ssl.SSLWantReadError, ssl.SSLWantWriteError):
        return None


def send(sock, data):
    try:
        return sock.send(data)
    except (ssl.SSLWantReadError, ssl.SSLWantWriteError):
        return 0


def serve_http1(sock, cap, answers, endless):
    head = b""
    while b"\r\n\r\n" not in head:
        r, _ = wait(sock, True, False)
        if r:
            data = recv(sock)
            if data == b"":
                return
            head += data or b""
    head, _, body = head.partition(b"\r\n\r\n")
    lines = head.split(b"\r\n")
    length = 0
    for line in lines[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value.strip())
    while len(body) < length:
        r, _ = wait(sock, True, False)
        if r:
            data = recv(sock)
            if data == b"":
                return
            body += data or b""
    announce("http/1.1 %s" % lines[0].split(b" ")[1].decode())
    head, piece = ANSWERS[endless]
    out = bytearray(head)
    answer = Answer(cap)
    answers.append(answer)
    head_left = len(out)
    while True:
        if len(out) < len(piece):
            out += piece
        _, w = wait(sock, False, True)
        if not w:
            answer.hold()
            continue
        n = send(sock, bytes(out[: 4 * len(PIECE)]))
        del out[:n]
        counted = max(0, n - head_left)
        head_left = max(0, head_left - n)
        answer.add(counted)


def serve_h2(sock, cap, ended):
    conn = h2.connection.H2Connection(h2.config.H2Configuration(client_side=False, header_encoding="utf-8"))
    conn.initiate_connection()
    out = bytearray(conn.data_to_send())
    paths = {}  # stream id -> path, for the requests still coming in
    answers = {}  # stream id -> Answer, for the streams being answered
    while True:
        # Body for every stream being answered, as far as the windows allow.
        for stream_id, answer in list(answers.items()):
            while len(out) < 4 * len(PIECE):
                window = min(conn.local_flow_control_window(stream_id), conn.max_outbound_frame_size)
                if window <= 0:
                    break
                conn.send_data(stream_id, PIECE[:window])
                out += conn.data_to_send()
                answer.add(window)
        r, w = wait(sock, True, bool(out))
        if not r and not w:
            for answer in answers.values():
                answer.hold()
            continue
        if w:
            del out[: send(sock, bytes(out))]
        if not r:
            continue
        data = recv(sock)
        if data == b"":
            return
        if not data:
            continue
        for event in conn.receive_data(data):
            if isinstance(event, h2.events.DataReceived):
                conn.acknowledge_received_data(event.flow_controlled_length, event.stream_id)
            elif isinstance(event, h2.events.RequestReceived):
                paths[event.stream_id] = dict(event.headers).get(":path", "")
            elif isinstance(event, h2.events.StreamReset) and event.stream_id in answers:
                answers.pop(event.stream_id).hold()
            elif isinstance(event, h2.events.ConnectionTerminated):
                return
            # A request is answered once it came whole (a post's body too).
            if isinstance(event, h2.events.StreamEnded) and event.stream_id in paths:
                stream_id = event.stream_id
                announce("h2 %s" % paths.pop(stream_id))
                conn.send_headers(stream_id, [(":status", "200"), ("content-type", "application/json")])
                answers[stream_id] = Answer(cap)
                ended.append(answers[stream_id])
        out += conn.data_to_send()


def serve(raw, context, cap, endless):
    answers = []  # every answer of the connection
    try:
        sock = context.wrap_socket(raw, server_side=True)
        sock.setblocking(False)
        if sock.selected_alpn_protocol() == "h2":
            serve_h2(sock, cap, answers)
        else:
            serve_http1(sock, cap, answers, endless)
    except (OSError, ssl.SSLError, h2.exceptions.ProtocolError):
        pass
    finally:
        raw.close()
        for answer in answers:
            answer.hold()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--hold-cap", type=int, default=64 << 20)
    parser.add_argument("--endless", choices=sorted(ANSWERS), default="body")
    args = parser.parse_args()
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    context.set_alpn_protocols(["h2", "http/1.1"] if args.endless == "body" else ["http/1.1"])
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    say("port %d" % listener.getsockname()[1])
    while True:
        raw, _ = listener.accept()
        threading.Thread(target=serve, args=(raw, context, args.hold_cap, args.endless), daemon=True).start()


if __name__ == "__main__":
    main()
